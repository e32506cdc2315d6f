/*
 * Opens the lobby's real popups under the real tutorial overlay and checks that a tutorial step
 * raises the very scene node the popup exposes as its control. A fixture seeds the player's record
 * in MyInfo, a test opens a popup, and ScreenTutorials drives TutorialManager to the wanted step;
 * the raised node is then compared by address with the popup's own getter. Other tests tap the
 * raised control, or just open a screen, and expect the tutorial to move on by itself. The record
 * and the director are static state, so the table tests wipe clears, overlay and popups between
 * cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../characters/character_screens_fixture.h"
#include "../../characters/gear/gear_fixture.h"
#include "../../screens/entry/entry_fixture.h"
#include "lobby/characters/select/character_mini_slot.h"
#include "lobby/characters/select/character_setup_popup.h"
#include "lobby/screens/modes/map_select_popup.h"
#include "screen_tutorials.h"

namespace {

using QARVO::Lobby::CharacterPanel::Select::CharacterSetupPopup;
using QARVO::Lobby::Equipments::EquipmentEquipPopup;
using QARVO::Lobby::Modes::DungeonSelectPopup;
using QARVO::Lobby::Modes::MapInfoPopup;
using QARVO::Lobby::Modes::MapPopup;
using QARVO::Lobby::Modes::MapSelectPopup;
using QARVO::Lobby::Modes::RiftSelectPopup;
using QARVO::Lobby::Modes::SanctuarySelectPopup;
using QARVO::Lobby::Runes::RuneEquipPopup;
using SubKind = SubTutorialType;
using SubStep = SubTutorialStepType;

// A null component gives a null node, so a getter that finds nothing shows up as a failed
// assertion in the caller instead of a null dereference.
template <class T>
platform::SceneObject* OwnerOf(T* component) {
    return component ? &component->Owner() : nullptr;
}

// The scene path of a node, as the test driver's clicks take it.
std::string ScenePathOf(const platform::SceneObject& node) {
    std::string path = node.Name();
    // Walks from the node up to the root and puts each parent's name in front, so Bt inside Panel
    // inside Root grows from "Bt" to "Panel/Bt" to "Root/Panel/Bt".
    for (const platform::SceneObject* up = node.Parent(); up != nullptr; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

// The party setup popup for real, with the tutorial overlay over the lobby's own port, for a player
// in the middle of the main chain.
class PickerMainSteps : public CharacterScreensFixture {
protected:
    PickerMainSteps() {
        LoadDesign();
        // The tutorials_ member is built before this body runs, and its constructor marks the
        // whole main chain as completed. The list has to be emptied first, or the seven entries
        // below would only repeat what is already there and no main tutorial would be left to run.
        MyInfo::CompletedTutorials().clear();
        for (TutorialType done : {TutorialType::FirstWorldDesc, TutorialType::InGameDesc, TutorialType::InGameTimerDesc, TutorialType::InGameSkillUse,
                                  TutorialType::InGameUltSkillUse, TutorialType::GuideQuestDesc, TutorialType::ContentsOpenParty}) {
            MyInfo::CompletedTutorials().push_back(done);
        }
        MyInfo::MapClears().Set("Chapter_1", std::make_shared<QARVO::Model::DB::MapClear>("Chapter_1", 3));
        // Must come after the record is written: Reset installs a fresh director, which reads the
        // completed list as it stands at that moment.
        tutorials_.Reset();
    }

    ScreenTutorials tutorials_;
};

// With the seven tutorials above recorded, the next in the chain is Character2Gain. The test
// clears its first step by hand, then lets the popup end the party button step.
TEST_F(PickerMainSteps, OpeningThePartySetupEndsThePartyButtonStepAndTheSlotStepPointsAtItsFirstMiniSlot) {
    Own("4", 1, 1, 1);
    TutorialManager::SetCurTutorial(false);
    TutorialManager::StartStep();
    ASSERT_EQ(TutorialManager::CurrentTutorialType(), TutorialType::Character2Gain);
    TutorialManager::ClearCurStep(true);
    ASSERT_EQ(TutorialManager::GetCurStep(), TutorialStepType::Character2Gain_PartyBt);

    // No step is cleared by the test between here and the check for Narration2, so the move away
    // from Character2Gain_PartyBt can only come from showing the popup.
    CharacterSetupPopup::Show();
    CharacterSetupPopup* popup = WaitForPopup<CharacterSetupPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TutorialManager::GetCurStep(), TutorialStepType::Character2Gain_Narration2);

    TutorialManager::ClearCurStep(true);
    // Runs the actions the scripts queued through the Later port, whatever delay they asked for,
    // and then one frame, so that the pointer has been placed before it is read.
    tutorials_.NextFrame(*driver_);
    ASSERT_EQ(TutorialManager::GetCurStep(), TutorialStepType::Character2Gain_Narration3);
    ASSERT_NE(popup->GetMiniSlot(0), nullptr);
    EXPECT_EQ(tutorials_.Pointed(), &popup->GetMiniSlot(0)->Owner());
}

// The gear screens for real, with the tutorial overlay over the lobby's own port.
class GearScreenTutorials : public GearFixture {
protected:
    // The part gets id 10, which reappears in the expected "Parts Equip 10 " call. The rune is
    // what lets the EquipRune tutorial start, since it waits for a player who owns none.
    GearScreenTutorials() {
        Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Common), 10);
        Own(NewRune("Eq_Rune_Attack", 1, Grade::Common), 30);
    }
    // Adds a single clear and leaves earlier ones in place, so a table case has to empty MapClears
    // first.
    static void ClearMap(const char* map) { MyInfo::MapClears().Set(map, std::make_shared<QARVO::Model::DB::MapClear>(map, 3)); }

    ScreenTutorials tutorials_;
};

// One pointer step to check: the map clear that makes the tutorial due, the popup to open, and how
// to fetch the expected control from that popup once the step is reached.
struct GearPointerCase {
    const char* name;
    SubKind kind;
    SubStep step;
    const char* cleared;
    bool runePopup;
    std::function<platform::SceneObject*(UI::BasePopup&)> control;
};

TEST_F(GearScreenTutorials, EachPointerStepOfTheEquipPopupsPointsAtTheRealControl) {
    // Adapts a getter written for EquipmentEquipPopup to the BasePopup signature of the table. The
    // cast is to a reference, so a popup of the wrong type throws std::bad_cast and does not yield
    // a null.
    auto parts = [](auto getter) {
        return [getter](UI::BasePopup& popup) { return getter(dynamic_cast<EquipmentEquipPopup&>(popup)); };
    };
    const GearPointerCase cases[] = {
        {"first parts slot", SubKind::EquipParts, SubStep::EquipParts_PartsSlot, "Chapter_4", false,
         parts([](EquipmentEquipPopup& p) { return OwnerOf(p.GetFirstSlotElement()); })},
        {"parts equip button", SubKind::EquipParts, SubStep::EquipParts_EquipPrats, "Chapter_4", false,
         parts([](EquipmentEquipPopup& p) { return OwnerOf(p.PartsEquipButton()); })},
        {"parts auto-equip", SubKind::EquipParts, SubStep::EquipParts_EquipPratsAuto, "Chapter_4", false,
         parts([](EquipmentEquipPopup& p) { return OwnerOf(p.AutoEquipBt()); })},
        {"character select button", SubKind::CharacterSelectInPartsEquip, SubStep::CharacterSelectInPartsEquip_CharacterButton, "Chapter_20", false,
         parts([](EquipmentEquipPopup& p) { return OwnerOf(p.CharacterSelectBt()); })},
        {"rune auto-equip", SubKind::EquipRune, SubStep::EquipRune_EquipRuneAuto, "Chapter_1", true,
         [](UI::BasePopup& p) { return OwnerOf(dynamic_cast<RuneEquipPopup&>(p).AutoEquipBt()); }},
    };
    // In each case the popup opens before PlayUntil, because the step needs a live control to
    // point at. PlayUntil completes a tutorial of another kind that the opening may have started,
    // then clears steps without tapping. For "parts equip button" it passes EquipParts_PartsSlot
    // and stops at EquipParts_EquipPrats.
    for (const GearPointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        MyInfo::MapClears().Clear();
        ClearMap(c.cleared);
        // Both branches are cast because the conditional operator finds no common type for two
        // different popup pointers by itself.
        UI::BasePopup* popup = c.runePopup ? static_cast<UI::BasePopup*>(Open<RuneEquipPopup>("1"))
                                                  : static_cast<UI::BasePopup*>(Open<EquipmentEquipPopup>("1"));
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(tutorials_.PlayUntil(c.kind, c.step, *driver_));
        platform::SceneObject* control = c.control(*popup);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(tutorials_.Pointed(), control);
        // Reset comes before the popups close, so the raised control goes back to its place while
        // its popup still exists. It also forgets the completed sub tutorials; without that,
        // EquipParts could not play again for the second and third cases.
        tutorials_.Reset();
        UI::BasePopup::CloseAllPopup();
        driver_->AdvanceFrames(2);
    }
}

TEST_F(GearScreenTutorials, OpeningThePartsPopupAtItsChapterStartsTheCharacterSwitchTutorial) {
    ClearMap("Chapter_20");
    // PlayUntil is avoided here, since it starts the tutorial itself when none is running and
    // would hide a popup that fails to do so.
    ASSERT_NE(Open<EquipmentEquipPopup>("1"), nullptr);
    ASSERT_NE(TutorialManager::CurrentSubTutorial(), nullptr);
    EXPECT_EQ(TutorialManager::CurrentSubTutorial()->Type(), SubKind::CharacterSelectInPartsEquip);
    EXPECT_TRUE(TutorialManager::IsSubTutorialStarted());
}

TEST_F(GearScreenTutorials, ThePartsTutorialFollowsThePlayersTapsOnTheRealPopup) {
    ClearMap("Chapter_4");
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(tutorials_.PlayUntil(SubKind::EquipParts, SubStep::EquipParts_PartsSlot, *driver_));

    // Each tap lands on the raised control and ends its step.
    ASSERT_EQ(tutorials_.Pointed(), OwnerOf(popup->GetFirstSlotElement()));
    // The click goes through the scene path, as a player's tap would, and no step is cleared by
    // the test. The step can only end because the control's own handler reports it.
    ASSERT_TRUE(driver_->ClickNode(ScenePathOf(*tutorials_.Pointed())));
    tutorials_.NextFrame(*driver_);
    EXPECT_EQ(tutorials_.CurrentSubStep(), SubStep::EquipParts_EquipPrats);
    ASSERT_EQ(tutorials_.Pointed(), OwnerOf(popup->PartsEquipButton()));
    ASSERT_TRUE(driver_->ClickNode(ScenePathOf(*tutorials_.Pointed())));
    tutorials_.NextFrame(*driver_);
    EXPECT_EQ(tutorials_.CurrentSubStep(), SubStep::EquipParts_Narration3);
    ASSERT_EQ(calls_.size(), 1u);
    // rfind with position 0 matches at the start of the string only, which makes this a prefix
    // test. The space after 10 keeps an id such as 100 from matching.
    EXPECT_EQ(calls_.front().rfind("Parts Equip 10 ", 0), 0u) << calls_.front();

    // Narration3 is ended directly instead of by a tap on a popup control. The pointer must be on
    // the auto-equip button at once, with no frame in between.
    TutorialManager::ClearCurSubStep(true);
    ASSERT_EQ(tutorials_.Pointed(), OwnerOf(popup->AutoEquipBt()));
    ASSERT_TRUE(driver_->ClickNode(ScenePathOf(*tutorials_.Pointed())));
    tutorials_.NextFrame(*driver_);
    EXPECT_EQ(tutorials_.Records().sub, std::vector<std::string>{"EquipParts"});
    EXPECT_EQ(TutorialManager::CurrentSubTutorial(), nullptr);
}

TEST_F(GearScreenTutorials, OpeningTheRunePopupEndsTheRuneSlotStepAndItsAutoEquipEndsTheTutorial) {
    // The tutorial starts before the rune popup exists, and no map is cleared for it: owning the
    // rune is enough. It is stopped at the slot step so that opening the popup is what ends that
    // step.
    ASSERT_TRUE(tutorials_.PlayUntil(SubKind::EquipRune, SubStep::EquipRune_EquipSlot1, *driver_));
    RuneEquipPopup* popup = Open<RuneEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(tutorials_.CurrentSubStep(), SubStep::EquipRune_EquipRuneAuto);
    ASSERT_EQ(tutorials_.Pointed(), OwnerOf(popup->AutoEquipBt()));
    ASSERT_TRUE(driver_->ClickNode(ScenePathOf(*tutorials_.Pointed())));
    tutorials_.NextFrame(*driver_);
    EXPECT_EQ(calls_.size(), 1u);
    EXPECT_EQ(tutorials_.Records().sub, std::vector<std::string>{"EquipRune"});
}

// The stage and side-mode screens for real, with the tutorial overlay over the lobby's own port.
class ModeScreenTutorials : public EntryFixture {
protected:
    ModeScreenTutorials() {
        // The template has to be added before InstallTemplates runs; the sanctuary and rift button
        // cases open MapSelectPopup from it.
        AddUiTemplate(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui/MapSelectPopup.prefab");
        InstallTemplates();
    }

    ScreenTutorials tutorials_;
};

// Like GearPointerCase, but a case may need several map clears and brings its own way of opening
// the screen.
struct ModePointerCase {
    const char* name;
    SubKind kind;
    SubStep step;
    std::vector<const char*> cleared;
    std::function<UI::BasePopup*(ModeScreenTutorials&)> open;
    std::function<platform::SceneObject*(UI::BasePopup&)> control;
};

class ModeScreenPointers : public ModeScreenTutorials {
protected:
    template <class T>
    static std::function<UI::BasePopup*(ModeScreenTutorials&)> Opens(std::function<void()> show) {
        // The downcast is valid because the one test that calls these functions passes its own
        // fixture, which derives from ModeScreenPointers. A popup that did not open stays null
        // through the conversion to BasePopup and is caught by the caller.
        return [show](ModeScreenTutorials& fixture) -> UI::BasePopup* {
            return static_cast<ModeScreenPointers&>(fixture).Open<T>(show);
        };
    }
    template <class T>
    static platform::SceneObject* FirstReward(UI::BasePopup& popup) {
        // A list without a first element gives null, as does an element without a reward, so both
        // end in the caller's null check.
        auto* first = dynamic_cast<T&>(popup).GetFirstElement();
        return first ? OwnerOf(first->RewardElement()) : nullptr;
    }
};

TEST_F(ModeScreenPointers, EachPointerStepOfTheStageAndSideModeScreensPointsAtTheRealControl) {
    const ModePointerCase cases[] = {
        {"hard-mode chapter button", SubKind::OpenHardMode, SubStep::OpenHardMode_Button, {"Chapter_1", "Chapter_2", "Chapter_3", "Chapter_44"},
         Opens<MapPopup>([] { MapPopup::Show(MapGroupType::Chapter_1); }),
         [](UI::BasePopup& p) { return OwnerOf(dynamic_cast<MapPopup&>(p).Chapter2Bt()); }},
        {"auto-next button", SubKind::ChapterAutoPlay, SubStep::ChapterAutoPlay_AutoNextButton, {"Chapter_30"},
         Opens<MapInfoPopup>([] { MapInfoPopup::Show(*(*StaticInfo::Instance().MapDetailInfo)["Chapter_2"], true); }),
         [](UI::BasePopup& p) { return OwnerOf(dynamic_cast<MapInfoPopup&>(p).AutoNextBt()); }},
        {"sanctuary button at the strip's end", SubKind::SanctuaryOpen, SubStep::SanctuaryOepn_SanctuaryButton, {"Chapter_100"},
         Opens<MapSelectPopup>([] { MapSelectPopup::Show(); }),
         [](UI::BasePopup& p) {
             auto& modes = dynamic_cast<MapSelectPopup&>(p);
             // Runs when the control is fetched, that is after the step has become current, so it
             // proves that the step scrolled the strip to its far end, where the normalized
             // position is 1.
             EXPECT_FLOAT_EQ(modes.ScrollRect()->HorizontalNormalizedPosition(), 1.0f);
             return OwnerOf(modes.SanctuaryButton());
         }},
        {"rift button at the strip's end", SubKind::RiftOpen, SubStep::RiftOpen_RiftButton, {"Chapter_50"},
         Opens<MapSelectPopup>([] { MapSelectPopup::Show(); }),
         [](UI::BasePopup& p) { return OwnerOf(dynamic_cast<MapSelectPopup&>(p).RiftButton()); }},
        {"first sanctuary reward", SubKind::SanctuaryOpen, SubStep::SanctuaryOepn_FirstSanctuaryRewardButton, {"Chapter_100"},
         Opens<SanctuarySelectPopup>([] { SanctuarySelectPopup::Show(); }), &FirstReward<SanctuarySelectPopup>},
        {"first rift reward", SubKind::RiftOpen, SubStep::RiftOpen_FirstRiftRewardButton, {"Chapter_50"},
         Opens<RiftSelectPopup>([] { RiftSelectPopup::Show(); }), &FirstReward<RiftSelectPopup>},
        {"first dungeon reward", SubKind::DungeonOpen, SubStep::DungeonOpen_FirstDungeonRewardButton, {"Chapter_8"},
         Opens<DungeonSelectPopup>([] { DungeonSelectPopup::Show(); }), &FirstReward<DungeonSelectPopup>},
    };
    for (const ModePointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        MyInfo::MapClears().Clear();
        for (const char* map : c.cleared) Clear(map, 3);
        UI::BasePopup* popup = c.open(*this);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(tutorials_.PlayUntil(c.kind, c.step, *driver_));
        platform::SceneObject* control = c.control(*popup);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(tutorials_.Pointed(), control);
        // Equal addresses would also hold for a hidden button, so the control must be shown as
        // well.
        EXPECT_TRUE(control->ActiveInHierarchy());
        tutorials_.Reset();
        UI::BasePopup::CloseAllPopup();
        driver_->AdvanceFrames(2);
    }
}

TEST_F(ModeScreenTutorials, TheSweepTutorialReadsTheStagePopupsRealSweepButton) {
    Equip("4", 1, 1, 1);
    SetStamina(30);
    Clear("Chapter_1", 1);
    ASSERT_NE(OpenStage("Chapter_1"), nullptr);
    EXPECT_TRUE(tutorials_.Lobby().SweepBlocked()) << "fewer than three stars: no sweep";
    // The port reads the sweep state from the open stage popup, so the request is declined. A
    // declined request leaves no record, which is why the same tutorial can still start below.
    TutorialManager::StartSubTutorial(SubKind::InGameSweep);
    EXPECT_FALSE(TutorialManager::IsSubTutorialStarted());

    // The stage is closed and opened again after the better clear, so that the new popup works out
    // its sweep button from three stars.
    UI::BasePopup::CloseAllPopup();
    driver_->AdvanceFrames(2);
    Clear("Chapter_1", 3);
    ASSERT_NE(OpenStage("Chapter_1"), nullptr);
    EXPECT_FALSE(tutorials_.Lobby().SweepBlocked());
    // Opening the stage with its sweep enabled starts the tutorial.
    ASSERT_NE(TutorialManager::CurrentSubTutorial(), nullptr);
    EXPECT_EQ(TutorialManager::CurrentSubTutorial()->Type(), SubKind::InGameSweep);
    EXPECT_TRUE(TutorialManager::IsSubTutorialStarted());
}

}  // namespace
