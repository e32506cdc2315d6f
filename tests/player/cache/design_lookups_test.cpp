/*
 * Checks how stored player records find their design data: mail rewards behind an encrypted
 * reference, event data kept as bytes, consumables, season pass levels and item ids. The shared
 * rule is that unreadable or unknown input gives null, an undefined grade or level 0 instead of a
 * failure. The mail tests encrypt a plain reference themselves and let the mail resolve it with
 * the same settings.
 */
#include "data/vocabulary/item_type_helper.h"
#include "foundation/binary_record_serializer/object_stream.h"
#include "foundation/cipher/aes_encryption.h"
#include "foundation/cipher/server_settings.h"
#include "player/cache/player_cache_fixture.h"
#include "player/db/consume.h"
#include "player/db/game_event.h"
#include "player/db/mail.h"
#include "player/db/season_pass.h"

namespace DB = QARVO::Model::DB;

namespace {

// The two check words differ, so that a reference carrying the other kind's word can be shown to
// fail.
QARVO::Server::ServerSettings TestSettings() {
    QARVO::Server::ServerSettings settings;
    settings.AESKEY = "0123456789abcdef";
    settings.AESVAL = "fedcba9876543210";
    settings.EncryptOIDKey = "oidcheck";
    settings.EncryptMailKey = "mailcheck";
    return settings;
}

// plainReference is the text before encryption: the check word, a dot and the reward's id.
struct MailCase {
    const char* description;
    const char* plainReference;
    bool hasReward;
};

class MailReward : public PlayerCacheTest, public ::testing::WithParamInterface<MailCase> {};

TEST_P(MailReward, IsTheFixedRewardBehindTheMailCheckWord) {
    const auto settings = TestSettings();
    // Must come before Encrypt, which is given only the text and takes its key from this
    // configuration.
    AESEncryption::Configure(settings);
    DB::Mail mail;
    mail.RewardId = AESEncryption::Encrypt(GetParam().plainReference);
    const auto* reward = mail.RewardInfo(settings);
    EXPECT_EQ(reward != nullptr, GetParam().hasReward);
    // Null is the expected result in most cases, and EXPECT does not stop the test, so the key is
    // read only when there is a reward.
    if (reward != nullptr) {
        EXPECT_EQ(reward->Key(), "reward_mail_gold");
    }
}

// The reference must have exactly two parts: a third is refused even though the first two are
// right. A correct check word is not enough either, as the id after it must name an existing
// reward.
INSTANTIATE_TEST_SUITE_P(References, MailReward,
                         ::testing::Values(MailCase{"Readable", "mailcheck.reward_mail_gold", true},
                                           MailCase{"WrongCheckWord", "oidcheck.reward_mail_gold", false},
                                           MailCase{"ThreeParts", "mailcheck.reward_mail_gold.extra", false},
                                           MailCase{"NoRewardId", "mailcheck.", false},
                                           MailCase{"UnknownReward", "mailcheck.reward_gone", false}),
                         [](const auto& info) { return std::string(info.param.description); });

// Covers settings left at their defaults and a reward id that was never encrypted.
TEST_F(PlayerCacheTest, AMailWithoutCipherSettingsHasNoReward) {
    DB::Mail mail;
    mail.RewardId = "anything";
    EXPECT_EQ(mail.RewardInfo(QARVO::Server::ServerSettings{}), nullptr);
}

TEST_F(PlayerCacheTest, ALotteryBoardKeepsItsTakenRewardsInItsStoredBytes) {
    DB::GameEvent written("LotteryBoard");
    auto model = std::make_shared<QARVO::Model::Service::LotteryEventDataModel>();
    model->RewardedIds = {3, 5};
    written.SetEventData(model);
    ASSERT_FALSE(written.Data.empty());
    // The second event receives only the bytes, so the ids it returns must have been decoded from
    // them and cannot come from the model set above.
    DB::GameEvent read("LotteryBoard");
    read.Data = written.Data;
    const auto* lottery = dynamic_cast<const QARVO::Model::Service::LotteryEventDataModel*>(read.EventData().get());
    ASSERT_NE(lottery, nullptr);
    EXPECT_EQ(lottery->RewardedIds, (std::vector<int32_t>{3, 5}));
    // Setting no model empties the bytes as well, so the old rewards do not stay behind.
    written.SetEventData(nullptr);
    EXPECT_TRUE(written.Data.empty());
}

struct EventDataCase {
    const char* description;
    const char* eventId;
    platform::Bytes data;
};

class EventDataWithoutModel : public PlayerCacheTest, public ::testing::WithParamInterface<EventDataCase> {};

TEST_P(EventDataWithoutModel, ReadsAsEmpty) {
    DB::GameEvent event(GetParam().eventId);
    event.Data = GetParam().data;
    EXPECT_EQ(event.EventData(), nullptr);
}

// The string is a well-formed stream, so decoding it is not enough: the object inside must also be
// of the type the event expects. The last two cases show that an event id without a model gives
// null whatever its bytes.
INSTANTIATE_TEST_SUITE_P(Cases, EventDataWithoutModel,
                         ::testing::Values(EventDataCase{"NoData", "LotteryBoard", {}},
                                           EventDataCase{"BytesOfNoStream", "LotteryBoard", {0, 1, 2, 3}},
                                           EventDataCase{"AStreamOfAnotherType", "LotteryBoard", nrbf::WriteObjectStream(std::string("board")).Written()},
                                           EventDataCase{"AnotherEvent", "Attendance_Spring", {0, 1, 2, 3}},
                                           EventDataCase{"UnknownEvent", "Nothing", {0, 1}}),
                         [](const auto& info) { return std::string(info.param.description); });

TEST_F(PlayerCacheTest, ConsumablesFindTheirMaterialOrBoxRow) {
    EXPECT_NE(DB::Consume("mat_soul_3", 1).Info(), nullptr);
    EXPECT_NE(DB::Consume("box_parts_1", 1).Info(), nullptr);
    EXPECT_EQ(DB::Consume("box_gone", 1).Info(), nullptr);
    // A valid equipment id, but a consumable looks only among materials and boxes.
    EXPECT_EQ(DB::Consume("Eq_Parts_Weapon_01", 1).Info(), nullptr);
}

struct PassCase {
    int64_t points;
    int32_t level;
    int32_t next;
};

class SeasonPassLevel : public PlayerCacheTest, public ::testing::WithParamInterface<PassCase> {};

// Season 1: level 1 from 0 points, level 2 from 100, level 3 from 250.
TEST_P(SeasonPassLevel, IsTheLastLevelThePointsCover) {
    DB::SeasonPass pass(1);
    pass.PassPoint = GetParam().points;
    EXPECT_EQ(pass.GetLevel(), GetParam().level);
    EXPECT_EQ(pass.GetNextLevel(), GetParam().next);
}

// A level starts exactly at its points: 99 is still level 1 and 100 is level 2. At the last level
// the next one stays 3, so callers do not get a level without a row.
INSTANTIATE_TEST_SUITE_P(Points, SeasonPassLevel,
                         ::testing::Values(PassCase{0, 1, 2}, PassCase{99, 1, 2}, PassCase{100, 2, 3}, PassCase{250, 3, 3}, PassCase{9000, 3, 3}));

// Even with 500 points the level is 0, below the first real one, and the next is 1.
TEST_F(PlayerCacheTest, ASeasonWithoutRowsReachesNoLevel) {
    DB::SeasonPass pass(42);
    pass.PassPoint = 500;
    EXPECT_EQ(pass.GetLevel(), 0);
    EXPECT_EQ(pass.GetNextLevel(), 1);
}

TEST_F(PlayerCacheTest, ItemIdsFindTheirDesignRecordsAndGrades) {
    EXPECT_NE(ItemTypeHelper::GetItemInfo("Eq_Parts_Weapon_01"), nullptr);
    EXPECT_EQ(ItemTypeHelper::GetItemInfo("Eq_Parts_Gone"), nullptr);
    EXPECT_EQ(ItemTypeHelper::GetItemInfo("nothing"), nullptr);
    EXPECT_EQ(ItemTypeHelper::GetGrade("mat_soul_3"), Grade::Epic);
    // This part exists, yet its grade is the same as that of an unknown id, so Undefined does not
    // show that an item is missing; GetItemInfo does.
    EXPECT_EQ(ItemTypeHelper::GetGrade("Eq_Parts_Weapon_01"), Grade::Undefined);
    EXPECT_EQ(ItemTypeHelper::GetGrade("mat_gone"), Grade::Undefined);
    EXPECT_TRUE(ItemTypeHelper::CheckVerify("box_parts_1"));
    EXPECT_FALSE(ItemTypeHelper::CheckVerify("box_gone"));
}

}  // namespace
