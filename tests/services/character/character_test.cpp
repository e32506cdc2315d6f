/*
 * Takes the character service through party changes, level-ups, resets, rank-ups and unlocks, and
 * checks that the cached player, the stored documents, the events and the progress counters agree
 * afterwards. Several tests walk through a table of cases within one player, so progress counters
 * and stored documents carry over from row to row. Rows therefore use a new character id each, or
 * clear the party first. A counter that was never raised reads as nullopt, not as 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "services/character/character_fixture.h"

namespace {

using QARVO::Server::Service::CharacterService;

class CharacterServiceTest : public CharacterTest {
protected:
    // Empties the cache and the recorded events only; the stored documents remain until Own
    // commits the same ids again.
    void ClearParty() {
        MyInfo::Characters().Clear();
        MyInfo::EquippedCharacters().Clear();
        characterBus.equips.clear();
    }
};

TEST_P(CharacterServiceTest, NewAccountStartsWithCharacterOneInSlotOne) {
    // Ids left by an earlier player; the new account must replace this list, not add to it.
    PlayerPrefsManager::Set(PlayerPrefsKey::User::EquippedCharacterIds, std::vector<std::string>{"3", "5"});
    const auto task = service.AddDefaultCharacter();
    Run(task);
    const auto character = task.Result();
    EXPECT_EQ(character->Id, "1");
    EXPECT_EQ(character->EquippedSlot, 1);
    EXPECT_EQ(character->Rank, 0);
    EXPECT_EQ(character->Level, 1);
    EXPECT_EQ(StoredField("1", "EquippedSlot"), 1);
    // The service stores and returns the character but leaves the cache alone, so the caller has
    // to put it there.
    EXPECT_TRUE(MyInfo::Characters().Empty());
    EXPECT_EQ(PlayerPrefsManager::Get<std::vector<std::string>>(PlayerPrefsKey::User::EquippedCharacterIds, {}),
              std::vector<std::string>{"1"});
}

TEST_P(CharacterServiceTest, EquipFillsTheFirstFreeSlotOrDisplacesWhenFull) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, uint8_t>> owned;  // id, slot (0: outside the party)
        std::string selected;
        uint8_t requested;
        std::vector<std::string> party;  // slots 1..3 afterwards
        std::string leftOut;             // sent out of the party, when any
    };
    // With a full party the holder of the requested slot goes out, and there is no swap: moving 1
    // from slot 1 to slot 2 sends 3 out and leaves slot 1 empty.
    const std::vector<Case> cases = {
        {"free slot 2 wins over requested 3", {{"1", 1}, {"5", 3}, {"3", 0}}, "3", 3, {"1", "3", "5"}, ""},
        {"full party, member moves", {{"1", 1}, {"3", 2}, {"5", 3}}, "1", 2, {"", "1", "5"}, "3"},
        {"full party, outsider comes in", {{"1", 1}, {"3", 2}, {"5", 3}, {"7", 0}}, "7", 3, {"1", "3", "7"}, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearParty();
        for (const auto& [id, slot] : c.owned) Own(id, 0, 1, slot);
        Run(service.EquipCharacter(Named(c.selected), c.requested));
        EXPECT_EQ(Party(), c.party);
        // Read back from the cache, because the slot reached may differ from the one requested:
        // the first case asks for 3 and gets 2.
        const uint8_t target = MyInfo::Characters().Get(c.selected)->EquippedSlot;
        EXPECT_EQ(StoredField(c.selected, "EquippedSlot"), target);
        // One event covers the whole change; a displaced character gets none of its own.
        ASSERT_EQ(characterBus.equips.size(), 1u);
        EXPECT_EQ(characterBus.equips[0], std::make_pair(true, target));
        if (!c.leftOut.empty()) {
            EXPECT_EQ(MyInfo::Characters().Get(c.leftOut)->EquippedSlot, 0);
            EXPECT_EQ(StoredField(c.leftOut, "EquippedSlot"), 0);
        }
    }
}

TEST_P(CharacterServiceTest, EquipIntoItsOwnSlotOrOfAStrangerDoesNothing) {
    Own("1", 0, 1, 1);
    Own("3", 0, 1, 2);
    Own("5", 0, 1, 3);
    // The calls cover a member's own slot, an id that is not owned, and slot 0, which is no party
    // slot. Party, events and progress must all stay untouched.
    Run(service.EquipCharacter(Named("3"), 2));
    Run(service.EquipCharacter(Named("9"), 1));
    Run(service.EquipCharacter(Named("1"), 0));
    EXPECT_EQ(Party(), (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_TRUE(characterBus.equips.empty());
    EXPECT_EQ(StoredValue("Equip_NewChar"), std::nullopt);
}

TEST_P(CharacterServiceTest, FirstEquipOrViewOfACharacterCountsOnce) {
    Own("1", 0, 1, 1);
    Own("3");
    Run(service.MarkCharacter("1"));
    Run(service.EquipCharacter(Named("3"), 2));
    Run(service.UnEquipCharacter(2));
    Run(service.EquipCharacter(Named("3"), 2));
    Run(service.MarkCharacter("3"));
    Run(service.MarkCharacter("1"));
    // Five equips and views name just two characters. Both kinds of call share one list of seen
    // ids, so equipping 3 again or viewing it later adds nothing.
    EXPECT_EQ(StoredValue("Equip_NewChar"), 2u);
    EXPECT_EQ(PlayerPrefsManager::Get<std::vector<std::string>>(PlayerPrefsKey::User::EquippedCharacterIds, {}),
              (std::vector<std::string>{"1", "3"}));
}

TEST_P(CharacterServiceTest, UnequipFreesTheSlotAndALaterEquipRefillsItFirst) {
    Own("1", 0, 1, 1);
    Own("3", 0, 1, 2);
    Own("5", 0, 1, 3);
    Run(service.UnEquipCharacter(2));
    // The slot is already free, so this call must not raise a second event.
    Run(service.UnEquipCharacter(2));
    EXPECT_EQ(Party(), (std::vector<std::string>{"1", "", "5"}));
    EXPECT_EQ(StoredField("3", "EquippedSlot"), 0);
    EXPECT_EQ(characterBus.equips, (std::vector<std::pair<bool, uint8_t>>{{false, 2}}));
    // Slot 3 is asked for but held by 5; the free slot 2 is filled instead and 5 keeps its place.
    Run(service.EquipCharacter(Named("3"), 3));
    EXPECT_EQ(Party(), (std::vector<std::string>{"1", "3", "5"}));
}

// Rows: level L costs 100 * L gold; rank 0 caps at 10, rank 1 at 20.
TEST_P(CharacterServiceTest, LevelUpChargesOneRowAndCountsOnlyNewHighs) {
    struct Case {
        const char* name;
        uint8_t rank;
        int32_t level, highest;
        int64_t gold;
        int32_t levelAfter;
        int64_t goldAfter;
        // Expected value of the character's own counter; nullopt marks a row that must leave it as
        // it was.
        std::optional<uint64_t> counted;
    };
    // Progress counts only above the highest level so far: 4 to 5 under a high of 9 costs 400 and
    // counts nothing, while 9 to 10 passes the high and counts one. Refusals cost nothing, as with
    // 299 gold against the 300 of row 3.
    const std::vector<Case> cases = {
        {"first level-up", 0, 1, 0, 150, 2, 50, 1},
        {"short gold", 0, 3, 3, 299, 3, 299, std::nullopt},
        {"at the cap", 0, 10, 10, 5000, 10, 5000, std::nullopt},
        {"regaining a level after a reset", 1, 4, 9, 400, 5, 0, std::nullopt},
        {"passing the old high", 1, 9, 9, 900, 10, 0, 1},
    };
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives 1, 3, 5 and so on, one new character per row, so the counters kept per character
        // do not mix.
        const std::string id = std::to_string(2 * serial++ + 1);
        Own(id, c.rank, c.level, 0, c.highest);
        SetGold(c.gold);
        const auto before = StoredValue("LevelUp_Char_" + id);
        Run(service.LevelUp(Named(id)));
        EXPECT_EQ(MyInfo::Characters().Get(id)->Level, c.levelAfter);
        EXPECT_EQ(StoredField(id, "Level"), c.levelAfter);
        EXPECT_EQ(Gold(), c.goldAfter);
        EXPECT_EQ(StoredValue("LevelUp_Char_" + id), c.counted ? c.counted : before);
        // A level-up that went through keeps the larger of old high and new level, for example 9
        // and 5 give 9; a refused one leaves the high alone.
        EXPECT_EQ(MyInfo::Characters().Get(id)->HighestLevel, std::max(c.highest, c.levelAfter > c.level ? c.levelAfter : c.highest));
    }
    // Only the two new highs raised the shared counter; the regained level spent gold without progress.
    EXPECT_EQ(StoredValue("LevelUp_Char"), 2u);
}

TEST_P(CharacterServiceTest, LevelUpMaxSpendsWhatTheGoldReaches) {
    struct Case {
        const char* name;
        int64_t gold;
        int32_t levelAfter;
        int64_t goldAfter;
    };
    // From level 2: rows 2, 3 and 4 cost 200 + 300 + 400.
    const std::vector<Case> cases = {
        {"exactly three rows", 900, 5, 0},
        {"three rows and change", 1200, 5, 300},
        {"not even one row", 150, 2, 150},
        {"up to the cap", 1000000, 10, 1000000 - (200 + 300 + 400 + 500 + 600 + 700 + 800 + 900)},
    };
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = std::to_string(2 * serial++ + 1);
        Own(id, 0, 2, 0, 2);
        SetGold(c.gold);
        characterBus.enhanced.clear();
        Run(service.LevelUpMax(Named(id)));
        EXPECT_EQ(MyInfo::Characters().Get(id)->Level, c.levelAfter);
        EXPECT_EQ(StoredField(id, "Level"), c.levelAfter);
        // The last case stops at the rank 0 cap of 10: rows 2 to 9 cost 4400 together, which
        // leaves 995600.
        EXPECT_EQ(Gold(), c.goldAfter);
        // The whole climb is announced once, and the event comes even when the gold did not reach
        // for a single row.
        ASSERT_EQ(characterBus.enhanced.size(), 1u);
        const auto counted = StoredValue("LevelUp_Char_" + id);
        if (c.levelAfter > 2) {
            // Every level above the old high of 2 counts, so reaching 5 gives 3.
            EXPECT_EQ(counted, static_cast<uint64_t>(c.levelAfter - 2));
        } else {
            EXPECT_EQ(counted, std::nullopt);
        }
    }
}

TEST_P(CharacterServiceTest, ResetFromFiveRefundsRowsOneToFourAndShowsThem) {
    Own("3", 0, 5, 2, 5);
    MyInfo::EquippedCharacters().Set(2, MyInfo::Characters().Get("3"));
    SetGold(10);
    Run(service.ResetLevel(Named("3")));
    // Rows 1 to 4 are what it takes to get from level 1 to 5, so row 5 is not part of the refund;
    // the 10 held before stay on top.
    EXPECT_EQ(Gold(), 10 + 100 + 200 + 300 + 400);
    const auto reset = MyInfo::Characters().Get("3");
    EXPECT_EQ(reset->Level, 1);
    EXPECT_EQ(reset->HighestLevel, 5);
    // Both maps must hold the same object after the reset, or the party would go on with the level
    // 5 character.
    EXPECT_EQ(MyInfo::EquippedCharacters().Get(2), reset);
    EXPECT_EQ(StoredField("3", "Level"), 1);
    EXPECT_EQ(StoredField("3", "HighestLevel"), 5);
    ASSERT_EQ(refunds.size(), 1u);
    ASSERT_TRUE(refunds[0]->Monies);
    // The popup shows the refund alone, 1000, and not the new balance of 1010.
    EXPECT_EQ(refunds[0]->Monies->at(0).Value, 1000);

    // Level 1 has nothing to give back.
    Run(service.ResetLevel(Named("3")));
    EXPECT_EQ(refunds.size(), 1u);
    EXPECT_EQ(Gold(), 1010);
}

TEST_P(CharacterServiceTest, ResetKeepsTheHighestLevelEverReached) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t highest;
        int32_t highestAfter;
    };
    const std::vector<Case> cases = {
        {"first reset records the old level", 5, 5, 5},
        {"an earlier peak survives a lower reset", 4, 8, 8},
        {"a stored value below the level is raised", 6, 2, 6},
    };
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = std::to_string(2 * serial++ + 1);
        Own(id, 0, c.level, 0, c.highest);
        SetGold(0);
        Run(service.ResetLevel(Named(id)));
        // The larger of level and stored high is kept: 4 with 8 stays 8, and 6 with 2 becomes 6.
        EXPECT_EQ(MyInfo::Characters().Get(id)->HighestLevel, c.highestAfter);
        EXPECT_EQ(StoredField(id, "HighestLevel"), c.highestAfter);
    }
}

TEST_P(CharacterServiceTest, RelevellingAfterAResetCountsNoLevelUpProgressAgain) {
    // The high of 8 lies above the current level 4, as after an earlier reset.
    Own("3", 0, 4, 0, 8);
    SetGold(0);
    Run(service.ResetLevel(Named("3")));
    // Levels 1 to 7 cost 100 + 200 + ... + 700: back to the old peak of 8, no further.
    SetGold(2800);
    // The balance was set anew after the reset, so its refund of 600 is gone and exactly 2800 can
    // be spent.
    Run(service.LevelUpMax(Named("3")));
    EXPECT_EQ(MyInfo::Characters().Get("3")->Level, 8);
    EXPECT_EQ(MyInfo::Characters().Get("3")->HighestLevel, 8);
    // Seven levels were gained, but none above the high of 8, so the counter never starts.
    EXPECT_EQ(StoredValue("LevelUp_Char_3"), std::nullopt);
}

TEST_P(CharacterServiceTest, RankUpSpendsPiecesAndRaisesTheHighestRankCounts) {
    Own("1", 3);
    Own("5", 3);
    Own("3", 2);
    Hold("mat_soul_3", 45);
    Run(service.RankUp(Named("3")));
    EXPECT_EQ(MyInfo::Characters().Get("3")->Rank, 3);
    EXPECT_EQ(StoredField("3", "Rank"), 3);
    // Going from rank 2 to 3 costs 40 pieces, so 45 leave 5.
    EXPECT_EQ(Held("mat_soul_3"), 5);
    EXPECT_EQ(StoredValue("RankUp_Char"), 1u);
    // Tells how many characters stand at rank 3, not how many rank-ups took place: 1 and 5 were
    // there before, and 3 joins them.
    EXPECT_EQ(StoredValue("Gain_Rank3_Char"), 3u);
    EXPECT_EQ(StoredValue("Gain_Rank4_Char"), std::nullopt);
    EXPECT_EQ(characterBus.rankUps, 1);
    EXPECT_EQ(analytics, (std::vector<std::string>{"Char_RkUp_ID3_Rank3"}));

    // Too few pieces for rank 4, and nothing above rank 6.
    Own("7", 6);
    Hold("mat_soul_7", 1000);
    Run(service.RankUp(Named("3")));
    // With 1000 pieces at hand only the top rank can be the reason for the refusal.
    Run(service.RankUp(Named("7")));
    EXPECT_EQ(MyInfo::Characters().Get("3")->Rank, 3);
    EXPECT_EQ(MyInfo::Characters().Get("7")->Rank, 6);
    EXPECT_EQ(characterBus.rankUps, 1);
}

TEST_P(CharacterServiceTest, UnlockMakesAFreshCharacterBehindTheLockOnlyOnce) {
    Hold("mat_soul_5", 25);
    Run(service.Unlock(Named("5")));
    const auto unlocked = MyInfo::Characters().Get("5");
    ASSERT_TRUE(unlocked);
    EXPECT_EQ(unlocked->Rank, 0);
    EXPECT_EQ(unlocked->Level, 1);
    EXPECT_EQ(StoredField("5", "Level"), 1);
    // An unlock costs 10 pieces, so 25 leave 15.
    EXPECT_EQ(Held("mat_soul_5"), 15);
    EXPECT_EQ(StoredValue("Gain_Char"), 1u);
    EXPECT_EQ(lockShown, 1);
    EXPECT_EQ(lockClosed, 1);
    ASSERT_EQ(characterBus.unlocked.size(), 1u);

    // An owned character is not unlocked over its progress.
    unlocked->Level = 7;
    // The 15 pieces left would pay for another unlock, so ownership is what stops it. A fresh
    // character written over the old one would show as level 1 instead of 7.
    Run(service.Unlock(Named("5")));
    EXPECT_EQ(MyInfo::Characters().Get("5")->Level, 7);
    EXPECT_EQ(Held("mat_soul_5"), 15);
    EXPECT_EQ(characterBus.unlocked.size(), 1u);
}

TEST_P(CharacterServiceTest, AutoRankUpUnlocksAlwaysButRanksUpOnlyWithTheOption) {
    Own("1");
    Hold("mat_soul_1", 20);
    // The 20 pieces are enough, as the rank-up further down shows; it is the missing option alone
    // that makes this false.
    EXPECT_FALSE(service.AutoRankUp());

    Hold("mat_soul_7", 10);
    EXPECT_TRUE(service.AutoRankUp());
    // The return value only says that work was started. The work itself runs in this task, which
    // must be awaited before its results are read.
    ASSERT_NE(service.LastAutoTask(), nullptr);
    Run(*service.LastAutoTask());
    EXPECT_TRUE(MyInfo::Characters().Contains("7"));
    EXPECT_EQ(Held("mat_soul_7"), 0);

    PlayerPrefsManager::Set(PlayerPrefsKey::AutoRankUpOn, true);
    EXPECT_TRUE(service.AutoRankUp());
    Run(*service.LastAutoTask());
    EXPECT_EQ(MyInfo::Characters().Get("1")->Rank, 1);
    // Another pass finds nothing left to do, so repeated calls come to rest.
    EXPECT_FALSE(service.AutoRankUp());
}

TEST_P(CharacterServiceTest, LevelEventsAreLoggedEveryFifteenLevels) {
    // Rank 1 is needed here, since rank 0 caps at 10 and would refuse both level-ups.
    Own("3", 1, 14, 0, 14);
    SetGold(1000000);
    Run(service.LevelUp(Named("3")));
    Run(service.LevelUp(Named("3")));
    // Going from 14 to 15 is logged; the second step, from 15 to 16, is not.
    EXPECT_EQ(analytics, (std::vector<std::string>{"Char_LvUp_ID3_15"}));
}

// Each test above runs once per listed backend, and BackendName supplies the part of the test name
// that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Backends, CharacterServiceTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
