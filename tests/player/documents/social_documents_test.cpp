/*
 * Checks the records that show one player to others: when a rebuilt profile or ranking counts as
 * unchanged, how worn gear is grouped for display, and which rewards of a track are already
 * claimed. Profile supplies the common starting point, and Member and Worn build the characters
 * and gear it holds. The FriendModel test also fills the static MyInfo slots, which it clears
 * before and after so that no entry passes between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "player/db/friend.h"
#include "player/db/friend_model.h"
#include "player/db/growth_found.h"
#include "player/db/ranking.h"
#include "player/db/season_pass.h"
#include "player/db/user_model.h"
#include "player/my_info/my_info.h"

namespace DB = QARVO::Model::DB;

namespace {

std::shared_ptr<DB::Character> Member(const std::string& id, int32_t level, uint8_t rank, uint8_t slot) {
    auto character = std::make_shared<DB::Character>(id);
    character->Level = level;
    character->Rank = rank;
    character->EquippedSlot = slot;
    return character;
}

// The slot follows from the wearer: an empty wearer id gives slot 0, meaning not worn, and any
// other id gives slot 1.
template <class TGear>
std::shared_ptr<TGear> Worn(int64_t serial, const std::string& id, int32_t level, uint8_t grade, const std::string& wearer) {
    auto gear = std::make_shared<TGear>(id);
    gear->Serial = serial;
    gear->Level = level;
    gear->GradeNo = grade;
    gear->EquippedCharacterId = wearer;
    gear->EquippedSlot = wearer.empty() ? 0 : 1;
    return gear;
}

// Each call creates new characters and gear, so two profiles share no pointers. A test can
// therefore change one without touching the other, and they are equal only if their contents are
// compared.
DB::Friend Profile() {
    DB::Friend profile;
    profile.AuthOidAccount = "token";
    profile.Nickname = "Rival";
    profile.Characters = {Member("1", 10, 1, 1), Member("3", 20, 2, 2)};
    profile.EquippedEquipments = {Worn<DB::Equipment>(1, "Eq_Parts_Weapon_01", 5, 7, "1")};
    profile.AccountLevel = 8;
    profile.BattlePower = 1500;
    return profile;
}

struct ProfileChange {
    const char* description;
    std::function<void(DB::Friend&)> change;
    // The result expected from IsSame once the change has been applied to one of two equal
    // profiles.
    bool same;
};

class FriendIsSame : public ::testing::TestWithParam<ProfileChange> {};

TEST_P(FriendIsSame, ComparesFiguresAndListsElementByElement) {
    const DB::Friend cached = Profile();
    DB::Friend rebuilt = Profile();
    GetParam().change(rebuilt);
    EXPECT_EQ(rebuilt.IsSame(&cached), GetParam().same);
}

// Lists are compared position by position, so swapping two members counts as a change even though
// the same characters remain. The level of a worn part matters, while its serial and slot do not.
// An added relic makes the lists differ in length.
INSTANTIATE_TEST_SUITE_P(
    Changes, FriendIsSame,
    ::testing::Values(
        ProfileChange{"Nothing", [](DB::Friend&) {}, true},
        ProfileChange{"WornPartLevel", [](DB::Friend& p) { p.EquippedEquipments[0]->Level = 6; }, false},
        ProfileChange{"WornPartSerialAndSlot", [](DB::Friend& p) {
                          p.EquippedEquipments[0]->Serial = 99;
                          p.EquippedEquipments[0]->EquippedSlot = 3;
                      }, true},
        ProfileChange{"PartyOrder", [](DB::Friend& p) { std::swap(p.Characters[0], p.Characters[1]); }, false},
        ProfileChange{"MemberRank", [](DB::Friend& p) { p.Characters[1]->Rank = 3; }, false},
        ProfileChange{"BattlePower", [](DB::Friend& p) { p.BattlePower = 1501; }, false},
        ProfileChange{"ExtraRelic", [](DB::Friend& p) { p.EquippedRelics.push_back(Worn<DB::Relic>(1, "Eq_Relic_Crown", 0, 4, "1")); }, false}),
    [](const auto& info) { return std::string(info.param.description); });

TEST(FriendIsSame, NoCachedProfileIsNeverTheSame) { EXPECT_FALSE(Profile().IsSame(nullptr)); }

TEST(RankingIsSame, IgnoresWhetherLastSeasonsRewardWasHandled) {
    DB::Ranking cached;
    cached.ChallengeRaidScore = 10;
    DB::Ranking rebuilt = cached;
    // Only this flag differs from the cached copy, and it does not count as a change; a score
    // does, as the next step shows.
    rebuilt.CheckLastSeasonReward = true;
    EXPECT_TRUE(rebuilt.IsSame(&cached));
    rebuilt.ChallengeInfinityScore = 1;
    EXPECT_FALSE(rebuilt.IsSame(&cached));
}

TEST(UserModel, GroupsWornPiecesByWearerAndSerial) {
    UserModel view(Profile());
    // The runes go in as the second list, with the other two left empty. They are grouped by
    // wearer first and by serial within each wearer: "3" gets serials 1 and 2, and "7" gets serial
    // 5.
    view.SetEquipment({}, {Worn<DB::Rune>(1, "Eq_Rune_Attack_01", 0, 4, "3"), Worn<DB::Rune>(2, "Eq_Rune_Attack_01", 0, 4, "3"),
                           Worn<DB::Rune>(5, "Eq_Rune_Attack_01", 0, 4, "7")},
                      {});
    ASSERT_EQ(view.EquippedRunes.Size(), 2u);
    // Find returns a pointer to the stored table pointer, hence the double dereference.
    EXPECT_EQ((*view.EquippedRunes.Find("3"))->Size(), 2u);
    EXPECT_EQ((*view.EquippedRunes.Find("7"))->Size(), 1u);
    EXPECT_TRUE(view.EquippedEquipments.Empty());
}

TEST(FriendModel, TheOwnEntryShowsTheCachesWornItemsAndLeavesOutWhoWearsNothing) {
    MyInfo::EquippedEquipmentSlots().Clear();
    auto worn = std::make_shared<MyInfo::Table<int64_t, DB::Equipment>>();
    // Serial 8 at level 9 is deliberately unlike the weapon inside Profile, which has serial 1 and
    // level 5, so the source of the shown item can be told apart.
    worn->Set(8, Worn<DB::Equipment>(8, "Eq_Parts_Weapon_01", 9, 11, "1"));
    MyInfo::EquippedEquipmentSlots().Set("1", worn);
    const auto model = DB::FriendModel::GetFriendModel(Profile());
    // Profile has characters "1" and "3", but only "1" has a table in the cache, so "3" gets no
    // entry at all.
    ASSERT_EQ(model->UserModel.EquippedEquipments.Size(), 1u);
    // The model holds the very table from the cache, not a copy of it.
    EXPECT_EQ(*model->UserModel.EquippedEquipments.Find("1"), worn);
    EXPECT_EQ(model->AccountLevel, 8);
    EXPECT_EQ(model->BattlePower, 1500u);
    MyInfo::EquippedEquipmentSlots().Clear();
}

struct TrackCase {
    Grade grade;
    int32_t level;
    bool received;
};

class GrowthFoundTrack : public ::testing::TestWithParam<TrackCase> {};

TEST_P(GrowthFoundTrack, UniqueAndEpicHaveTheirOwnTracksEveryOtherGradeTheCommonOne) {
    DB::GrowthFound page(1);
    page.RewardedCommon = {5};
    page.RewardedEpic = {2};
    page.RewardedUnique = {3};
    EXPECT_EQ(page.IsReceived(GetParam().grade, GetParam().level), GetParam().received);
}

// Epic looks only in its own list, so level 5 is not received there although the common list has
// it. Legend and Epic_1 both fall to the common list, which shows that Epic_1 is not treated as
// Epic.
INSTANTIATE_TEST_SUITE_P(Cases, GrowthFoundTrack,
                         ::testing::Values(TrackCase{Grade::Legend, 5, true}, TrackCase{Grade::Epic, 5, false}, TrackCase{Grade::Epic, 2, true},
                                           TrackCase{Grade::Unique, 3, true}, TrackCase{Grade::Epic_1, 5, true}));

// The first argument selects the track. Level 2 was claimed on the common one, and that must not
// count for the other.
TEST(SeasonPass, ClaimsAreKeptPerTrack) {
    DB::SeasonPass pass(1);
    pass.RewardedCommon = {1, 2};
    EXPECT_TRUE(pass.IsReceived(false, 2));
    EXPECT_FALSE(pass.IsReceived(true, 2));
}

}  // namespace
