/*
 * Takes records through BinaryWriter and back, then feeds it bytes of another class, cut streams
 * and random bytes. The record types list their fields in BinaryMembers, pairing a stored name
 * with a member pointer. Serialize and Deserialize both give an optional that is empty when there
 * is no input, while malformed input raises BinaryFormatError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/binary_record_serializer/binary_format_error.h"
#include "foundation/binary_record_serializer/binary_writer.h"
#include "platform/core/enum_reflection.h"

namespace {

QARVO_ENUM(BoardCellState, int32_t, Hidden = 0, Opened = 1, Rewarded = 2)

struct LotteryBoardState {
    int32_t Round = 0;
    int64_t Seed = 0;
    bool Finished = false;
    float Luck = 0;
    double Weight = 0;
    BoardCellState LastCell = BoardCellState::Hidden;
    std::string Title;
    std::vector<std::string> OpenedIds;
    std::vector<int32_t> Counts;

    // Compares every field, so one missing from BinaryMembers would show up when FullState is read
    // back, as none of its fields has the default value.
    bool operator==(const LotteryBoardState&) const = default;

    static auto BinaryMembers() {
        using nrbf::Stored;
        return std::make_tuple(Stored("Round", &LotteryBoardState::Round), Stored("Seed", &LotteryBoardState::Seed),
                               Stored("Finished", &LotteryBoardState::Finished), Stored("Luck", &LotteryBoardState::Luck),
                               Stored("Weight", &LotteryBoardState::Weight), Stored("LastCell", &LotteryBoardState::LastCell),
                               Stored("Title", &LotteryBoardState::Title), Stored("OpenedIds", &LotteryBoardState::OpenedIds),
                               Stored("Counts", &LotteryBoardState::Counts));
    }
};

struct OtherRecord {
    int32_t Round = 0;
    static auto BinaryMembers() { return std::make_tuple(nrbf::Stored("Round", &OtherRecord::Round)); }
};

// The seed doesn't fit in 32 bits, 1e-300 would become 0 if narrowed to float, the title mixes
// Korean letters with quotes, and an empty string stands between two others in the list.
LotteryBoardState FullState() {
    return {7, -1234567890123LL, true, 0.25F, 1e-300, BoardCellState::Rewarded, "보드 \"one\"", {"cell_1", "", "cell_3"}, {1, -2, 3}};
}

TEST(BinaryWriter, RecordsReadBackEqual) {
    for (const LotteryBoardState& state : {LotteryBoardState{}, FullState()}) {
        const auto bytes = BinaryWriter<LotteryBoardState>::Serialize(&state);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(BinaryWriter<LotteryBoardState>::Deserialize(bytes), state);
    }
}

TEST(BinaryWriter, NoRecordAndNoBytesGiveNothing) {
    EXPECT_FALSE(BinaryWriter<LotteryBoardState>::Serialize(nullptr).has_value());
    EXPECT_FALSE(BinaryWriter<LotteryBoardState>::Deserialize(std::nullopt).has_value());
    EXPECT_FALSE(BinaryWriter<LotteryBoardState>::Deserialize(std::vector<uint8_t>{}).has_value());
}

TEST(BinaryWriter, GivesOnlyTheBytesWritten) {
    const OtherRecord record{3};
    const auto bytes = BinaryWriter<OtherRecord>::Serialize(&record);
    ASSERT_TRUE(bytes.has_value());
    // Space left over from a larger buffer would show either in the size or in the last byte,
    // which has to be the end record's 11.
    EXPECT_LT(bytes->size(), 256u);
    EXPECT_EQ(bytes->back(), 11) << "the stream ends with its message-end record";
}

TEST(BinaryWriter, BytesOfAnotherClassFail) {
    const OtherRecord record{3};
    const auto bytes = BinaryWriter<OtherRecord>::Serialize(&record);
    // Both classes store a member named Round, so one matching member is not enough for the bytes
    // to be accepted.
    EXPECT_THROW(BinaryWriter<LotteryBoardState>::Deserialize(bytes), nrbf::BinaryFormatError);
}

TEST(BinaryWriter, GenericSerializerBehavesTheSame) {
    const LotteryBoardState state = FullState();
    EXPECT_EQ(GenericBinarySerializer<LotteryBoardState>::Serialize(&state), BinaryWriter<LotteryBoardState>::Serialize(&state));
}

TEST(BinaryWriterFuzz, EveryTruncationFailsCleanly) {
    const LotteryBoardState state = FullState();
    const auto bytes = *BinaryWriter<LotteryBoardState>::Serialize(&state);
    // Length 0 is left out because empty input gives an empty optional instead of an exception,
    // and the full length because it is valid.
    for (size_t length = 1; length < bytes.size(); ++length) {
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(BinaryWriter<LotteryBoardState>::Deserialize(cut), nrbf::BinaryFormatError) << "length " << length;
    }
}

TEST(BinaryWriterFuzz, RandomBytesAndFlippedBytesNeverCrash) {
    // The fixed seed repeats the same inputs on every run, so a failing round can be reproduced.
    std::mt19937 random(20240611);
    const LotteryBoardState state = FullState();
    const auto valid = *BinaryWriter<LotteryBoardState>::Serialize(&state);
    size_t accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::vector<uint8_t> bytes;
        // Even rounds use 0 to 299 random bytes; odd rounds overwrite one to four bytes of a valid
        // stream, possibly the same position twice.
        if (round % 2 == 0) {
            bytes.resize(random() % 300);
            for (auto& byte : bytes) byte = static_cast<uint8_t>(random());
        } else {
            bytes = valid;
            for (int flips = 1 + random() % 4; flips > 0; --flips) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        }
        // Only BinaryFormatError counts as a proper refusal; any other exception leaves the loop
        // and fails the test. Some rounds may be accepted, since a changed byte can still leave a
        // readable record.
        try {
            BinaryWriter<LotteryBoardState>::Deserialize(bytes);
            ++accepted;
        } catch (const nrbf::BinaryFormatError&) {
        }
    }
    EXPECT_LT(accepted, 20000u);
}

}  // namespace
