/*
 * Checks the stage map: how its nodes, path segments and mode buttons follow from the stages the
 * player has cleared, and what a press on a node does. Progress is set with Clear before the map
 * opens, and a later change is brought in by calling SetData on the open popup. Nodes are found by
 * stage id among the scroller's active cells and looked up again after a press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_fixture.h"
#include "ui/visual/color_constant.h"

namespace {

using QARVO::Lobby::Modes::MapElement;
using QARVO::Lobby::Modes::MapElementCol;
using QARVO::Lobby::Modes::MapInfoPopup;
using QARVO::Lobby::Modes::MapPopup;

class ChapterMapTest : public EntryFixture {
protected:
    // The forty frames give the scroller time to build its cells, since NodeOf sees only the
    // active ones.
    MapPopup* OpenMap(MapGroupType group) {
        MapPopup* popup = Open<MapPopup>([group] { MapPopup::Show(group); });
        driver_->AdvanceFrames(40);
        return popup;
    }
    // Tries the three places of each active column. A place counts only if its node is active and
    // has stage info, so unused places are passed over. Null means that no active cell shows the
    // stage; the stage may still belong to the map.
    static MapElement* NodeOf(MapPopup& popup, const std::string& stageId) {
        for (platform::VirtualListCell* cell : popup.View()->Scroller()->ActiveCellViews()) {
            auto* column = dynamic_cast<MapElementCol*>(cell);
            for (auto place : {MapNodePosType::Top, MapNodePosType::Mid, MapNodePosType::Bottom}) {
                MapElement* node = column ? column->GetElement(place) : nullptr;
                if (node && node->Owner().ActiveSelf() && node->Info() && node->Info()->Key() == stageId) return node;
            }
        }
        return nullptr;
    }
};

TEST_F(ChapterMapTest, TheMapShowsColumnsNodesStarsAndTheHardModeButtonOnceItsStageIsLicensed) {
    Clear("Chapter_1", 3);
    Clear("Chapter_2", 1);
    MapPopup* popup = OpenMap(MapGroupType::Chapter_1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->View()->Columns().size(), 5u);
    EXPECT_FALSE(popup->Chapter2Bt()->Owner().ActiveSelf());
    EXPECT_FALSE(popup->ChapterBt()->Owner().ActiveSelf());
    EXPECT_FALSE(popup->GroupPanel()->Owner().ActiveSelf());

    struct Case {
        const char* stage;
        const char* background;
        bool badge;
    };
    // Of these three stages only Chapter_1 has been cleared, so it alone has the badge. Chapter_3
    // has the boss background although it is not cleared, and Chapter_44 is still locked.
    for (const Case& c : {Case{"Chapter_1", "MapElementBG_Chapter_1", true}, Case{"Chapter_3", "MapElementBG_Boss", false},
                          Case{"Chapter_44", "MapElementBG_d", false}}) {
        MapElement* node = NodeOf(*popup, c.stage);
        ASSERT_NE(node, nullptr) << c.stage;
        EXPECT_EQ(node->BackGround()->Sprite(), UI::Constant::GetCommonSprite(c.background)) << c.stage;
        EXPECT_EQ(node->ClearImage()->Owner().ActiveSelf(), c.badge) << c.stage;
    }
    // The number at the end of the sprite name is the star count given to Clear for this stage, 3.
    EXPECT_EQ(NodeOf(*popup, "Chapter_1")->ClearImage()->Sprite(), UI::Constant::GetCommonSprite("icon_mapClear_3"));
    // A licensed stage draws its path grey, a locked one black; unused segments are clear.
    EXPECT_EQ(NodeOf(*popup, "Chapter_1")->Path()->Right()->GetColor(), UI::ColorConstant::Gray);
    EXPECT_EQ(NodeOf(*popup, "Chapter_1")->Path()->Top()->GetColor(), UI::ColorConstant::ClearWhite());
    EXPECT_EQ(NodeOf(*popup, "Chapter_44")->Path()->Bottom()->GetColor(), UI::ColorConstant::Black());

    Clear("Chapter_3", 1);
    Clear("Chapter_44", 1);
    // The popup is already open, so it is given its group again to read the two new clears. Only
    // then is the button for the second mode expected.
    popup->SetData(MapGroupType::Chapter_1);
    EXPECT_TRUE(popup->Chapter2Bt()->Owner().ActiveSelf());
    // The buttons trade places: in the second group the one leading back is shown and the one just
    // pressed is hidden.
    popup->OnClick_Chapter2();
    EXPECT_EQ(popup->GroupType(), MapGroupType::Chapter_2);
    EXPECT_TRUE(popup->ChapterBt()->Owner().ActiveSelf());
    EXPECT_FALSE(popup->Chapter2Bt()->Owner().ActiveSelf());
    EXPECT_EQ(popup->View()->Columns().size(), 2u);
}

TEST_F(ChapterMapTest, PressingANodeSelectsItAndALockedNodeOpensItsPopupWithoutMovingTheMark) {
    Equip("4", 1, 1, 1);
    SetStamina(30);
    Clear("Chapter_1", 2);
    MapPopup* popup = OpenMap(MapGroupType::Chapter_1);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(NodeOf(*popup, "Chapter_1")->SelectedMark()->ActiveSelf()) << "the group's default selection";

    // The press does two things, both checked below: it moves the selection, in the player's data
    // and in the marks, and it opens the stage's popup.
    NodeOf(*popup, "Chapter_2")->OnClick_Select();
    WaitForPopup<MapInfoPopup>();
    EXPECT_EQ(MyInfo::GetSelectedMapId(MapGroupType::Chapter_1), "Chapter_2");
    EXPECT_TRUE(NodeOf(*popup, "Chapter_2")->SelectedMark()->ActiveSelf());
    EXPECT_FALSE(NodeOf(*popup, "Chapter_1")->SelectedMark()->ActiveSelf());
    ASSERT_NE(dynamic_cast<MapInfoPopup*>(UI::BasePopup::LastPopup()), nullptr);
    UI::BasePopup::LastPopup()->Close();
    driver_->AdvanceFrames(2);
    // Drops the calls recorded so far, so that the comparison below sees only what the press on
    // the locked node causes.
    TakeCalls();

    NodeOf(*popup, "Chapter_44")->OnClick_Select();
    WaitForPopup<MapInfoPopup>();
    // The locked stage is still asked for, exactly once, so its popup can open. The selection
    // stays on Chapter_2.
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"MapInfo Chapter_44"});
    EXPECT_EQ(MyInfo::GetSelectedMapId(MapGroupType::Chapter_1), "Chapter_2");
    EXPECT_FALSE(NodeOf(*popup, "Chapter_44")->SelectedMark()->ActiveSelf());
}

TEST_F(ChapterMapTest, ASideModeMapShowsItsGroupPanelWithTheRewardKind) {
    MapPopup* popup = OpenMap(MapGroupType::Dungeon_1);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GroupPanel()->Owner().ActiveSelf());
    // The key is compared rather than the text shown, so the check does not depend on a language.
    EXPECT_EQ(popup->GroupPanel()->Name()->LocaleKey(), "Data_MapGroupType_Dungeon_1_Name");
    EXPECT_EQ(popup->View()->Columns().size(), 1u);
    // A group without stages leaves the map as it was.
    popup->View()->SetData(MapGroupType::Dungeon_3);
    EXPECT_EQ(popup->View()->GroupType(), MapGroupType::Dungeon_1);
}

}  // namespace
