/*
 * Checks which game modes the selection popups offer, lock or hide for a player whose cleared
 * stages are set by hand. A test opens a popup, finds an entry by its group and reads its lock or
 * presses it. After a change to the cleared stages it calls SetData(false), so that the open popup
 * shows the new state. The last test walks through the chapter map, the stage popup and the
 * dungeon selection and compares their pictures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_fixture.h"
#include "foundation/locale/code_locale_manager.h"
#include "player/helpers/map_group_type_helper.h"

namespace {

using QARVO::Lobby::Modes::DungeonSelectPopup;
using QARVO::Lobby::Modes::GroupSelectElement;
using QARVO::Lobby::Modes::MapInfoPopup;
using QARVO::Lobby::Modes::MapPopup;
using QARVO::Lobby::Modes::RiftSelectPopup;
using QARVO::Lobby::Modes::SanctuarySelectPopup;

class ModeSelectionTest : public EntryFixture {
protected:
    // Opens a selection popup through its own Show and completes its sequence at once, so that a
    // test need not run the frames of it. When the popup did not open, the null is passed on to
    // the caller.
    template <class Popup>
    Popup* OpenSelect() {
        Popup* popup = Open<Popup>([] { Popup::Show(); });
        if (popup) const_cast<platform::Sequence&>(popup->Sequence()).Complete();
        return popup;
    }
    // Returns the first entry of the group, skipping empty references, or null when the popup has
    // none. The tests use the result without a check, so a group missing from the popup would
    // crash them and not fail them.
    template <class Popup>
    static GroupSelectElement* EntryOf(Popup& popup, MapGroupType group) {
        for (const auto& entry : popup.Entries()) {
            if (entry && entry->GroupType() == group) return entry.Get();
        }
        return nullptr;
    }
};

TEST_F(ModeSelectionTest, EntriesOpenWithTheirUnlockStageAndALockedOneSaysWhichStageOpensIt) {
    // Chapter_13 opens Dungeon_5 and Chapter_8 opens Dungeon_1. With just the later stage cleared
    // the fifth dungeon is open while the first stays locked, which shows that the lock asks for
    // its own stage and not for the furthest one.
    Clear("Chapter_13", 1);
    Hold("mat_tk_dungeon_5", 3);
    DungeonSelectPopup* popup = OpenSelect<DungeonSelectPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Entries().size(), 5u);
    EXPECT_FALSE(EntryOf(*popup, MapGroupType::Dungeon_5)->Lock()->ActiveSelf());
    EXPECT_TRUE(EntryOf(*popup, MapGroupType::Dungeon_1)->Lock()->ActiveSelf());
    auto* dungeon5 = dynamic_cast<QARVO::Lobby::Modes::DungeonSelectElement*>(EntryOf(*popup, MapGroupType::Dungeon_5));
    // The number before the slash is the count of tickets held, 3 from the Hold above.
    EXPECT_EQ(dungeon5->TicketCount()->GetText(), "3/5");

    // A locked entry still reacts to a press: it names the missing stage, 8, in a toast and leaves
    // this popup on top.
    EntryOf(*popup, MapGroupType::Dungeon_1)->OnClick_Button();
    EXPECT_EQ(Toast(), CodeLocaleManager::GetValue(CodeLocale::Service_UI_Lock_CH, std::vector<LocaleArg>{std::string("8")}));
    EXPECT_EQ(UI::BasePopup::LastPopup(), popup);

    Clear("Chapter_8", 1);
    // Redraws the open popup with the stage just cleared, after which the same press leads to the
    // map.
    popup->SetData(false);
    EntryOf(*popup, MapGroupType::Dungeon_1)->OnClick_Button();
    WaitForPopup<MapPopup>();
    auto* map = dynamic_cast<MapPopup*>(UI::BasePopup::LastPopup());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GroupType(), MapGroupType::Dungeon_1);
}

TEST_F(ModeSelectionTest, RiftsAndSanctuariesOpenAtTheirStagesAndASanctuaryWithoutABoxIsNotOffered) {
    struct Case {
        const char* cleared;
        MapGroupType group;
    };
    // The sanctuary has to be the last case, because the checks after the loop use the popup it
    // leaves open.
    for (const Case& c : {Case{"Chapter_50", MapGroupType::Rift_1}, Case{"Chapter_100", MapGroupType::Sanctuary_1}}) {
        // Without this reset the second case would start with the stage cleared by the first one
        // and with its popup still open.
        MyInfo::MapClears().Clear();
        UI::BasePopup::CloseAllPopup();
        driver_->AdvanceFrames(2);
        // Both branches are cast to the common base, since the conditional needs one type. A popup
        // that failed to open stays null through the casts and is caught by the assertion below.
        UI::BasePopup* popup = MapGroupTypeHelper::GetMainGroupType(c.group) == MapGroupType::Rift
                                   ? static_cast<UI::BasePopup*>(OpenSelect<RiftSelectPopup>())
                                   : static_cast<UI::BasePopup*>(OpenSelect<SanctuarySelectPopup>());
        auto* select = dynamic_cast<QARVO::Lobby::Modes::GroupSelectPopup*>(popup);
        ASSERT_NE(select, nullptr);
        EXPECT_TRUE(EntryOf(*select, c.group)->Lock()->ActiveSelf()) << c.cleared;
        Clear(c.cleared, 1);
        select->SetData(false);
        EXPECT_FALSE(EntryOf(*select, c.group)->Lock()->ActiveSelf()) << c.cleared;
    }
    auto* sanctuary = dynamic_cast<SanctuarySelectPopup*>(UI::BasePopup::LastPopup());
    ASSERT_NE(sanctuary, nullptr);
    // Hidden and locked are different states: a hidden entry is still in Entries, but its owner is
    // switched off.
    EXPECT_TRUE(EntryOf(*sanctuary, MapGroupType::Sanctuary_1)->Owner().ActiveSelf());
    EXPECT_FALSE(EntryOf(*sanctuary, MapGroupType::Sanctuary_2)->Owner().ActiveSelf());
}

TEST_F(ModeSelectionTest, GoldenScreens) {
    MakeBackdrop();
    Equip("4", 1, 2, 12);
    SetStamina(30);
    // The cleared stages have 3, 2, 1 and 3 stars, and Chapter_45 is left uncleared, so the map
    // picture holds different star counts next to an open stage.
    Clear("Chapter_1", 3);
    Clear("Chapter_2", 2);
    Clear("Chapter_3", 1);
    Clear("Chapter_44", 3);
    MyInfo::SetSelectedMapId("Chapter_3");
    MapPopup* map = Open<MapPopup>([] { MapPopup::Show(MapGroupType::Chapter_1); });
    ASSERT_NE(map, nullptr);
    driver_->AdvanceFrames(60);
    ExpectScreen("chapter_map");
    map->Close();
    driver_->AdvanceFrames(2);

    MapInfoPopup* stage = OpenStage("Chapter_1");
    ASSERT_NE(stage, nullptr);
    const platform::Image* portrait = stage->PartySlot(0)->Portrait();
    // The portrait's sprite may arrive some frames after the popup, and a picture taken before
    // that would lack it.
    ASSERT_TRUE(WaitUntil([portrait] { return portrait->Enabled() && portrait->Sprite() != nullptr; }, "the party portrait"));
    driver_->AdvanceFrames(30);
    ExpectScreen("stage_popup");
    stage->Close();
    driver_->AdvanceFrames(2);

    Clear("Chapter_13", 1);
    Hold("mat_tk_dungeon_5", 4);
    DungeonSelectPopup* dungeons = OpenSelect<DungeonSelectPopup>();
    ASSERT_NE(dungeons, nullptr);
    // Box pictures arrive from the asset loads.
    const auto* box = EntryOf(*dungeons, MapGroupType::Dungeon_5)->RewardElement();
    ASSERT_TRUE(WaitUntil([box] { return box->Icon()->Sprite() != nullptr; }, "the box's icon"));
    driver_->AdvanceFrames(10);
    ExpectScreen("dungeon_select");
}

}  // namespace
