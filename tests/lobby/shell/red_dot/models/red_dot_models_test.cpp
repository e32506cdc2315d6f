/*
 * Tests the lobby's red dots over the real tree of models. A test puts records into MyInfo,
 * refreshes the models concerned through RedDotManager, and compares a model's own RedDotCount or
 * the light of a RedDotView. A count belongs to one model, while a view also lights for models
 * below its own, as the map icon does for the rift. Changing the cache alone does not move a
 * count, so a refresh has to follow each change that is checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "lobby/shell/red_dot/abstract_red_dot_model.h"
#include "lobby/shell/red_dot/red_dot_factory.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "data/store/static_info.h"
#include "player/db/mail.h"
#include "player/db/progress.h"
#include "player/my_info/my_info.h"
#include "player/rules_support/design_tables.h"
#include "support/fresh_context.h"

namespace {

using namespace QARVO::Lobby::RedDot;
namespace DB = QARVO::Model::DB;

// The lobby's own tree over a small player cache. The tree is built once per process, so each test
// sets the cache and recounts the badges it looks at.
class LobbyBadges : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    // The three raid steps share the group Raid_1 and the key Kill_Boss, so a single progress
    // value decides all of them. The soul material names its character in Param, which is how the
    // bag can tell whether that character is owned.
    static void SetUpTestSuite() {
        ASSERT_TRUE(DesignTables::Load({{"MaterialInfo", R"([
            {"Id": "mat_soul_12", "MaterialType": "Soul", "Grade": "Rare", "Param": "Character_12"},
            {"Id": "mat_tk_rift_1", "MaterialType": "Ticket", "Grade": "Rare"}])"},
            {"MapDetailInfo", R"([{"Id": "Raid_1", "GroupType": "Raid_1", "MapUI": {"Number": 1}, "PrevMapId": ""},
                                  {"Id": "Infinity_1", "GroupType": "Infinity_1", "MapUI": {"Number": 1}, "PrevMapId": ""}])"},
            {"RaidQuestInfo", R"([
                {"Id": "Raid_1_Boss", "Count": 1, "BaseProgressKey": "Kill_Boss", "DisplayOrder": 1, "GroupType": "Raid_1"},
                {"Id": "Raid_1_Many", "Count": 200, "BaseProgressKey": "Kill_Boss", "DisplayOrder": 2, "GroupType": "Raid_1"},
                {"Id": "Raid_1_More", "Count": 500, "BaseProgressKey": "Kill_Boss", "DisplayOrder": 3, "GroupType": "Raid_1"}])"}}));
    }
    // Builds the tree for the first test of the process and leaves the same models in place for
    // later ones.
    LobbyBadges() {
        RedDotFactory::InitModels();
    }

    // The name serves twice, as the object's name and as the text of the RedDotType to follow, so
    // it must be spelled like the enum value. The dot object is bound before the type is set.
    RedDotView& MakeView(const std::string& name) {
        platform::SceneObject& object = platform::SceneObject::Create(name);
        RedDotView& view = object.AddComponent<RedDotView>();
        view.Bind(object.CreateChild("Dot"));
        view.SetRedDotType(name);
        return view;
    }
    // Counts stay as of each model's last refresh, so a test recounts every badge under the map.
    static void RefreshMapBadges() {
        // MapIcon is not refreshed itself: the tests that look at its view show that it lights
        // from the models below it.
        for (RedDotType type : {RedDotType::DungeonIcon, RedDotType::ChallengeIcon, RedDotType::Challenge_Raid,
                                RedDotType::Challenge_Infinity, RedDotType::SanctuaryIcon, RedDotType::RiftIcon}) {
            RedDotManager::Instance().RefreshModel(type);
        }
    }
    // For types that have a model in the tree; FindModel gives null for others, such as BookIcon.
    static int32_t Count(RedDotType type) { return RedDotManager::Instance().FindModel(type)->RedDotCount; }
    // Stores a record even for a count of 0, which is not the same as having no record.
    static void Give(const std::string& id, int32_t count) { MyInfo::Consumes().Set(id, std::make_shared<DB::Consume>(id, count)); }

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
};

TEST_F(LobbyBadges, TheTreeIsBuiltOnceWithEveryModelRegistered) {
    AbstractRedDotModel* raid = RedDotManager::Instance().FindModel(RedDotType::Challenge_Raid);
    // The fixture has already built the tree, so this second call must leave the models as they
    // are. The pointer taken before it is compared with the one found after it.
    RedDotFactory::InitModels();

    EXPECT_TRUE(RedDotFactory::IsInited);
    EXPECT_EQ(RedDotManager::Instance().FindModel(RedDotType::Challenge_Raid), raid);
    ASSERT_NE(raid, nullptr);
    // Walks up the parents from the raid to the challenge and on to the map, the path by which a
    // raid reward lights the map.
    EXPECT_EQ(raid->ParentModel->Type(), RedDotType::ChallengeIcon);
    EXPECT_EQ(raid->ParentModel->ParentModel->Type(), RedDotType::MapIcon);
    // These two types exist in the enum but have no model in the tree.
    EXPECT_EQ(RedDotManager::Instance().FindModel(RedDotType::GrowthFoundPage2), nullptr);
    EXPECT_EQ(RedDotManager::Instance().FindModel(RedDotType::BookIcon), nullptr);
}

// One state of the ticket bag, with the rift's own count and the light expected on the map. The
// name becomes part of the test's name, so it holds just letters.
struct Tickets {
    const char* name;
    std::vector<std::pair<std::string, int32_t>> held;
    bool riftOpen;
    int32_t riftCount;
    bool mapLit;
};

class MapTickets : public LobbyBadges, public ::testing::WithParamInterface<Tickets> {};

TEST_P(MapTickets, RiftTicketsLightTheRiftAndTheMapOnceTheRiftIsOpen) {
    const Tickets& c = GetParam();
    for (const auto& [id, count] : c.held) Give(id, count);
    // The rift counts as open through this finished sub tutorial, not through the tickets held.
    if (c.riftOpen) MyInfo::CompletedSubTutorials().push_back(SubTutorialType::RiftOpen);
    RedDotView& map = MakeView("MapIcon");
    RefreshMapBadges();

    EXPECT_EQ(Count(RedDotType::RiftIcon), c.riftCount);
    EXPECT_EQ(map.IsLit(), c.mapLit);
}

// An open rift adds up the tickets held: 1 + 0 + 2 gives 3. The same kinds of ticket count 0 while
// the rift is closed. A dungeon ticket leaves the rift at 0 but still lights the map, through
// another branch.
INSTANTIATE_TEST_SUITE_P(
    Map, MapTickets,
    ::testing::Values(Tickets{"OpenRift", {{"mat_tk_rift_1", 1}, {"mat_tk_rift_2", 0}, {"mat_tk_rift_3", 2}}, true, 3, true},
                      Tickets{"ClosedRift", {{"mat_tk_rift_1", 1}, {"mat_tk_rift_3", 2}}, false, 0, false},
                      Tickets{"NoTickets", {}, true, 0, false},
                      Tickets{"DungeonTicketsAlone", {{"mat_tk_dungeon_5", 1}}, false, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// One raid progress and the number of steps expected to wait for their reward. The field rewarded
// is the progress value up to which rewards were taken, not a number of steps.
struct RaidProgress {
    const char* name;
    bool hasRecord;
    uint64_t value;
    uint64_t rewarded;
    int32_t count;
};

class RaidSteps : public LobbyBadges, public ::testing::WithParamInterface<RaidProgress> {};

TEST_P(RaidSteps, ReachedStepsNotYetRewardedLightTheRaidTheChallengeAndTheMap) {
    const RaidProgress& c = GetParam();
    // Fixed before the row is asked for its progress key, so all the cases run in the same season.
    MyInfo::WeeklyRankingSeason() = 0;
    const auto* rows = StaticInfo::Instance().RaidQuestInfos().Find(MapGroupType::Raid_1);
    ASSERT_TRUE(rows && !rows->empty());
    if (c.hasRecord) {
        // The key comes from the row, so the record is stored where the raid will look for it. The
        // first row's key serves the other steps too.
        auto progress = std::make_shared<DB::Progress>(rows->front()->GetProgressKey(), c.value);
        progress->RewardedValue = c.rewarded;
        MyInfo::Progresses().Set(progress->Key, progress);
    }
    std::map<std::string, RedDotView*> views;
    for (const char* name : {"Challenge_Raid", "Challenge_Infinity", "ChallengeIcon", "MapIcon"}) views[name] = &MakeView(name);
    RefreshMapBadges();

    EXPECT_EQ(Count(RedDotType::Challenge_Raid), c.count);
    // Infinity lies beside the raid under the same challenge icon, so it must stay dark: the light
    // goes up to the parents and not across.
    EXPECT_EQ(Count(RedDotType::Challenge_Infinity), 0);
    for (const char* name : {"Challenge_Raid", "ChallengeIcon", "MapIcon"}) EXPECT_EQ(views[name]->IsLit(), c.count > 0) << name;
    EXPECT_FALSE(views["Challenge_Infinity"]->IsLit());
}

// The steps lie at 1, 200 and 500. A value of 250 reaches the first two; with 1 rewarded the step
// at 200 is left, and with 200 rewarded none is. Without a record nothing is reached.
INSTANTIATE_TEST_SUITE_P(Challenge, RaidSteps,
                         ::testing::Values(RaidProgress{"TwoReached", true, 250, 0, 2}, RaidProgress{"OneRewarded", true, 250, 1, 1},
                                           RaidProgress{"AllRewarded", true, 250, 200, 0}, RaidProgress{"NoRecord", false, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyBadges, UnreadMailsLightALateViewAndReadingThemUnlightsIt) {
    for (const char* id : {"a", "b", "c", "d"}) {
        auto mail = std::make_shared<DB::Mail>();
        // Just "d" is already received, so three of the four mails count.
        mail->Received = std::string(id) == "d";
        MyInfo::Mails().Set(id, mail);
    }
    RedDotManager::Instance().RefreshModel(RedDotType::MailIcon);
    // Made after the refresh on purpose: the view has to take over the count the model already
    // has, without waiting for the next refresh.
    RedDotView& late = MakeView("MailIcon");

    EXPECT_EQ(Count(RedDotType::MailIcon), 3);
    EXPECT_TRUE(late.IsLit());

    // The mails are changed in place through shared pointers, so the model is refreshed again
    // before its view is expected to go dark.
    for (const auto& mail : MyInfo::Mails().Values()) mail->Received = true;
    RedDotManager::Instance().RefreshModel(RedDotType::MailIcon);
    EXPECT_FALSE(late.IsLit());
}

TEST_F(LobbyBadges, ASoulOfACharacterNotOwnedLightsTheBagWhateverItsCount) {
    // A count of 0 still lights the bag, because the record itself is what matters. The five
    // tickets add nothing, so the result is 1 and not 6.
    Give("mat_soul_12", 0);
    Give("mat_tk_rift_1", 5);
    RedDotManager::Instance().RefreshModel(RedDotType::BagIcon);
    EXPECT_EQ(Count(RedDotType::BagIcon), 1);

    // Owning character "12", to whom the soul's Param points, ends the badge although the soul
    // record is still there.
    MyInfo::Characters().Set("12", std::make_shared<DB::Character>("12"));
    RedDotManager::Instance().RefreshModel(RedDotType::BagIcon);
    EXPECT_EQ(Count(RedDotType::BagIcon), 0);
}

TEST_F(LobbyBadges, PartyCountsOwnedCharactersNotYetSeenInThePartyScreen) {
    MyInfo::Characters().Set("1", std::make_shared<DB::Character>("1"));
    MyInfo::Characters().Set("2", std::make_shared<DB::Character>("2"));
    RedDotManager::Instance().RefreshModel(RedDotType::PartyIcon);
    EXPECT_EQ(Count(RedDotType::PartyIcon), 2);

    // The preference holds the ids already seen. With "2" listed, just "1" is left of the two
    // owned characters.
    PlayerPrefsManager::Set(PlayerPrefsKey::User::EquippedCharacterIds, std::vector<std::string>{"2"});
    RedDotManager::Instance().RefreshModel(RedDotType::PartyIcon);
    EXPECT_EQ(Count(RedDotType::PartyIcon), 1);
}

}  // namespace
