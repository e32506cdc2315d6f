/*
 * Checks how far a character can level with the player's gold, when it can rank up or be unlocked
 * with its souls, and which character comes next or previous when paging. Each test fills the
 * MyInfo cache first and then asks a character, since the answers depend on what the player owns
 * there. Paging has two orders: table order over the owned characters, and slot order within the
 * party.
 */
#include "player/cache/player_cache_fixture.h"
#include "player/db/consume.h"
#include "player/db/money.h"

namespace DB = QARVO::Model::DB;

namespace {

// The description becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ReachCase {
    const char* description;
    uint8_t rank;
    int32_t level;
    int64_t gold;
    int32_t reachedLevel;
    int64_t cost;
};

class CalcMaxLevel : public PlayerCacheTest, public ::testing::WithParamInterface<ReachCase> {};

// Levelling up from level L costs 100 x L gold; rank 0 caps at 10 and rank 1 at 20.
TEST_P(CalcMaxLevel, ChargesEveryLevelFromTheCurrentOneUpToTheTarget) {
    const auto& c = GetParam();
    // The gold is split over two amounts, so the reach has to use their sum: 100 becomes 50 + 50,
    // and neither half pays for a level. The second takes the remainder, so 599 splits into 299 +
    // 300 and loses nothing.
    MyInfo::SetMonies({std::make_shared<DB::Money>(MoneyType::Gold, c.gold / 2, c.gold - c.gold / 2)});
    const auto character = NewCharacter("1", c.rank, c.level, 0);
    EXPECT_EQ(character->CalcMaxLevel(), std::make_pair(c.reachedLevel, c.cost));
}

// From level 1, three levels cost 100 + 200 + 300 = 600. With 599 the first two are paid for 300,
// and the 299 left is one short of the third. A character already above its cap keeps its level at
// no cost.
INSTANTIATE_TEST_SUITE_P(Cases, CalcMaxLevel,
                         ::testing::Values(ReachCase{"ExactGoldForOneLevel", 0, 1, 100, 2, 100},
                                           ReachCase{"ExactGoldForThreeLevels", 0, 1, 600, 4, 600},
                                           ReachCase{"OneShortOfThreeLevels", 0, 1, 599, 3, 300},
                                           ReachCase{"LessThanOneRow", 0, 4, 399, 4, 0},
                                           ReachCase{"AtTheCap", 0, 10, 100000, 10, 0},
                                           ReachCase{"GoldEnoughForMoreThanTheCap", 1, 18, 100000, 20, 1800 + 1900},
                                           ReachCase{"AboveTheCap", 0, 12, 100000, 12, 0}),
                         [](const auto& info) { return std::string(info.param.description); });

struct RankUpCase {
    const char* description;
    uint8_t rank;
    bool isUnlock;
    int32_t souls;
    bool canRankUp;
};

class CanRankUp : public PlayerCacheTest, public ::testing::WithParamInterface<RankUpCase> {};

// Rank-up row r asks for 10 x (r + 1) souls "mat_soul_" + id.
TEST_P(CanRankUp, NeedsTheRowsSoulsOfTheNextRankOrOfTheCurrentOneToUnlock) {
    const auto& c = GetParam();
    // The souls belong to one character: the id ends in the same "3" as the character created
    // below.
    MyInfo::Consumes().Set("mat_soul_3", std::make_shared<DB::Consume>("mat_soul_3", c.souls));
    EXPECT_EQ(NewCharacter("3", c.rank, 1, 0)->CanRankUp(c.isUnlock), c.canRankUp);
}

// At rank 0 an unlock reads row 0 and needs 10 souls, while a rank-up reads row 1 and needs 20, so
// the same 10 souls pass one and fail the other. Where no row is left, no number of souls helps.
INSTANTIATE_TEST_SUITE_P(Cases, CanRankUp,
                         ::testing::Values(RankUpCase{"UnlockUsesTheCurrentRank", 0, true, 10, true},
                                           RankUpCase{"RankUpUsesTheNextRank", 0, false, 10, false},
                                           RankUpCase{"RankUpWithEnough", 0, false, 20, true},
                                           RankUpCase{"RankFiveHasNoRowSix", 5, false, 1000, false},
                                           RankUpCase{"RankSixIsTheTop", 6, true, 1000, false}),
                         [](const auto& info) { return std::string(info.param.description); });

// The character table lists "1", "3", "5", "7", "9".
class CharacterPaging : public PlayerCacheTest {
protected:
    // Slot 0 means owned but outside the party.
    void Own(std::initializer_list<std::pair<const char*, uint8_t>> owned) {
        MyInfo::Docs<DB::Character> characters;
        for (const auto& [id, slot] : owned) characters.push_back(NewCharacter(id, 0, 1, slot));
        MyInfo::SetCharacters(characters);
    }
    // Turns a null result into a readable failure instead of a crash.
    static std::string IdOf(const std::shared_ptr<DB::Character>& character) { return character ? character->Id : "none"; }
};

TEST_F(CharacterPaging, NextSkipsCharactersThePlayerDoesNotOwn) {
    // "5" comes next in the table but is not owned.
    Own({{"3", 0}, {"7", 0}});
    EXPECT_EQ(IdOf(MyInfo::Characters().Get("3")->GetNextCharacter()), "7");
}

TEST_F(CharacterPaging, NextWrapsToTheFirstOwnedCharacterNotToTheTablesFirst) {
    Own({{"3", 0}, {"7", 0}});
    EXPECT_EQ(IdOf(MyInfo::Characters().Get("7")->GetNextCharacter()), "3");
}

TEST_F(CharacterPaging, PreviousWrapsFromTheLowestToTheHighestOwned) {
    Own({{"3", 0}, {"5", 0}, {"9", 0}});
    EXPECT_EQ(IdOf(MyInfo::Characters().Get("3")->GetPrevCharacter()), "9");
    EXPECT_EQ(IdOf(MyInfo::Characters().Get("9")->GetPrevCharacter()), "5");
}

TEST_F(CharacterPaging, PartyPagingGoesBySlotAndWraps) {
    Own({{"1", 1}, {"5", 3}});
    EXPECT_EQ(IdOf(MyInfo::EquippedCharacters().Get(3)->GetNextEquipCharacter()), "1");
    EXPECT_EQ(IdOf(MyInfo::EquippedCharacters().Get(1)->GetPrevEquipCharacter()), "5");
    // Slot 2 is empty. Next from slot 1 gives slot 1 again and does not go on to slot 3, while
    // previous from slot 1 wraps to the highest filled slot.
    EXPECT_EQ(IdOf(MyInfo::EquippedCharacters().Get(1)->GetNextEquipCharacter()), "1");
}

TEST_F(CharacterPaging, ACharacterOutsideThePartyPagesToSlotOneOrTheHighestSlot) {
    Own({{"1", 1}, {"5", 3}, {"9", 0}});
    const auto outside = MyInfo::Characters().Get("9");
    EXPECT_EQ(IdOf(outside->GetNextEquipCharacter()), "1");
    EXPECT_EQ(IdOf(outside->GetPrevEquipCharacter()), "5");
}

TEST_F(CharacterPaging, ASmallPartyPagesThroughEveryOwnedCharacter) {
    // With a single party member, paging goes over the owned characters instead of the slots, so
    // it reaches "5" although that one has slot 0.
    Own({{"1", 1}, {"5", 0}});
    EXPECT_EQ(IdOf(MyInfo::Characters().Get("1")->GetNextEquipCharacter()), "5");
}

}  // namespace
