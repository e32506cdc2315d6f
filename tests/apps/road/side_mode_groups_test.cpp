#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/static_data/map_detail_info.h"
#include "data/store/static_info.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/screens/modes/group_select_popups.h"
#include "lobby/screens/modes/map_popup.h"
#include "lobby/screens/modes/map_select_popup.h"
#include "platform/core/enum_reflection.h"
#include "player/db/map_clear.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/my_info/my_info.h"
#include "road_fixture.h"
#include "ui/popup/base_popup.h"
#include "platform/ui/ui_node.h"
#include "ui/reward_popups/random_reward_probability_element.h"
#include "ui/reward_popups/random_reward_probability_popup.h"
#include "ui/widgets/qv_text.h"
#include "ui/rewards/reward_element.h"

namespace road_test {
namespace {

using QARVO::Lobby::LobbyMain;
using QARVO::Lobby::Modes::GroupSelectElement;
using QARVO::Lobby::Modes::GroupSelectPopup;
using QARVO::Lobby::Modes::MapPopup;
using QARVO::Lobby::Modes::MapSelectPopup;

template <class Popup>
Popup* Top() {
    return dynamic_cast<Popup*>(UI::BasePopup::LastPopup());
}

// The shipped groups of one mode whose unlock stage is on the chapter road, with their stage counts.
std::map<::MapGroupType, int> ReachableGroups(::MapGroupType mode) {
    std::map<::MapGroupType, int> groups;
    const auto& stages = *StaticInfo::Instance().MapDetailInfo;
    for (const auto& stage : stages.GetList()) {
        if (MapGroupTypeHelper::GetMainGroupType(stage.GroupType) != mode) continue;
        if (stages.Exist("Chapter_" + std::to_string(MapGroupTypeHelper::UnLockChapter(stage.GroupType)))) ++groups[stage.GroupType];
    }
    return groups;
}

// The name texts of the drop-rate rows shown under `root`.
void CollectRowNames(const platform::SceneObject& root, std::vector<std::string>& names) {
    for (auto* row : root.GetComponents<UI::RandomRewardProbabilityElement>()) {
        if (!row->Owner().ActiveInHierarchy()) continue;
        const platform::SceneObject* name = platform::FindNode(row->Owner(), "Name");
        const QvText* text = name ? name->GetComponent<QvText>() : nullptr;
        names.push_back(text ? text->GetText() : "");
    }
    for (const platform::SceneObject* child : root.Children()) CollectRowNames(*child, names);
}

// A text shown for a design record: a missing text shows its key ("Data_..."), which is no name.
bool IsAName(const std::string& shown) { return !shown.empty() && shown.rfind("Data_", 0) != 0; }

struct ModeCase {
    ::MapGroupType mode;
    void (MapSelectPopup::*open)();
};

class SideModeGroupsTest : public RoadFixture {
protected:
    // The player has cleared every stage of the chapter road.
    static void ClearTheRoad() {
        for (const auto& stage : StaticInfo::Instance().MapDetailInfo->GetList()) {
            if (stage.GroupType == ::MapGroupType::Chapter_1) {
                MyInfo::MapClears().Set(stage.Key(), std::make_shared<QARVO::Model::DB::MapClear>(stage.Key(), 3));
            }
        }
    }

    GroupSelectPopup* OpenMode(const ModeCase& mode) {
        LobbyMain::Instance()->OnClick_MapPopup();
        if (!RunUntilSoon([] { return Top<MapSelectPopup>() != nullptr; })) return nullptr;
        (Top<MapSelectPopup>()->*mode.open)();
        RunUntilSoon([] { return Top<GroupSelectPopup>() && !Top<GroupSelectPopup>()->Sequence().IsActive(); });
        return Top<GroupSelectPopup>();
    }

    static GroupSelectElement* EntryOf(const GroupSelectPopup& popup, ::MapGroupType group) {
        for (const auto& entry : popup.Entries()) {
            if (entry && entry->GroupType() == group) return entry.Get();
        }
        return nullptr;
    }

    // Closes the popups one by one, the top one first, as the back key would.
    bool CloseAll() {
        for (int round = 0; round < 8 && UI::BasePopup::LastPopup(); ++round) {
            UI::BasePopup* top = UI::BasePopup::LastPopup();
            top->Close();
            RunUntilSoon([top] { return UI::BasePopup::LastPopup() != top; }, std::chrono::seconds(10));
        }
        return UI::BasePopup::LastPopup() == nullptr;
    }
};

// After the chapter road, every mode offers several groups: each entry is open, names the good it gives in
// its reward cell (a sanctuary's cell lists its box's goods by name), and opens the map of its own stages.
TEST_F(SideModeGroupsTest, EveryModeOffersSeveralOpenGroupsThatNameTheirRewardsAndOpenTheirStages) {
    Start();
    ASSERT_TRUE(SettleInLobby(std::chrono::seconds(180))) << "the lobby was not entered";
    ClearTheRoad();
    const ModeCase modes[] = {{::MapGroupType::Dungeon, &MapSelectPopup::OnClick_Dungeon},
                              {::MapGroupType::Rift, &MapSelectPopup::OnClick_Rift},
                              {::MapGroupType::Sanctuary, &MapSelectPopup::OnClick_Sanctuary}};
    for (const ModeCase& mode : modes) {
        const std::string modeName = platform::EnumToString(mode.mode);
        const std::map<::MapGroupType, int> groups = ReachableGroups(mode.mode);
        EXPECT_GE(groups.size(), 2u) << modeName << " has fewer than two groups a player can reach";
        for (const auto& [group, stageCount] : groups) {
            const std::string name = platform::EnumToString(group);
            GroupSelectPopup* select = OpenMode(mode);
            ASSERT_NE(select, nullptr) << "no select popup of " << modeName;
            GroupSelectElement* entry = EntryOf(*select, group);
            ASSERT_NE(entry, nullptr) << name << " has no entry";
            EXPECT_TRUE(entry->Owner().ActiveInHierarchy()) << name << " is not offered";
            EXPECT_FALSE(entry->IsLocked()) << name << " stays locked after the road";
            ASSERT_NE(entry->RewardElement(), nullptr);
            EXPECT_TRUE(IsAName(entry->RewardElement()->Name)) << name << "'s reward cell names no good: " << entry->RewardElement()->Name;
            EXPECT_TRUE(IsAName(entry->Title()->GetText())) << name << " has no title: " << entry->Title()->GetText();

            if (mode.mode == ::MapGroupType::Sanctuary) {
                // A sanctuary's reward cell lists what its box gives, each good by its name.
                ASSERT_TRUE(Tap(entry->RewardElement()->Owner())) << name << "'s reward cell cannot be tapped";
                ASSERT_TRUE(RunUntilSoon([] { return Top<UI::RandomRewardProbabilityPopup>() != nullptr; }))
                    << name << "'s drop rates did not open";
                // The rows are filled after the popup opens: wait for them, each with its name, rather than for a
                // count of frames; a wait that ends without them leaves the rows as last seen for the checks below.
                std::vector<std::string> rows;
                RunUntilSoon([&rows] {
                    rows.clear();
                    CollectRowNames(Top<UI::RandomRewardProbabilityPopup>()->Owner(), rows);
                    return !rows.empty() && std::all_of(rows.begin(), rows.end(), IsAName);
                });
                EXPECT_FALSE(rows.empty()) << name << "'s drop rates list nothing";
                for (const std::string& row : rows) EXPECT_TRUE(IsAName(row)) << name << " lists a good without a name: " << row;
                ASSERT_TRUE(CloseAll());
                select = OpenMode(mode);
                ASSERT_NE(select, nullptr);
                entry = EntryOf(*select, group);
            }
            entry->OnClick_Button();
            ASSERT_TRUE(RunUntilSoon([group] { return Top<MapPopup>() && Top<MapPopup>()->GroupType() == group; }))
                << name << "'s map did not open";
            EXPECT_NE(Top<MapPopup>()->GetFirstMapElement(), nullptr) << name << "'s map shows no stage";
            ASSERT_TRUE(CloseAll()) << "the popups over the lobby did not close";
        }
    }
}

}  // namespace
}  // namespace road_test
