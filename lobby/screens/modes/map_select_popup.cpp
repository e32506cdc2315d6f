/*
 * Runs the hub of play modes: it opens the popup, plays the staggered entrance of the buttons and
 * sends a click on to the chosen mode. Show starts Open, whose fill calls SetData for the entrance
 * and then the tutorial steps. ButtonOf ties the Mode enum to the button references, and both
 * SetData and OnClose walk the modes through it. Challenge opens its popup directly, while the
 * other modes go through the installed IShortcutScreens.
 */
#include "lobby/screens/modes/map_select_popup.h"

#include "lobby/screens/modes/challenge_select_popup.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_screens.h"
#include "ui/popup/popup_opening.h"

namespace QARVO::Lobby::Modes {
namespace {

void OpenModeSelect(IShortcutScreens::ModeSelect mode) {
    // With no screens installed the click does nothing.
    if (IShortcutScreens* screens = IShortcutScreens::Installed()) screens->ShowModeSelect(mode);
}

}  // namespace

void MapSelectPopup::Show() { platform::FireAndForget(Open(), "mode select popup"); }

platform::Task<void> MapSelectPopup::Open() {
    return UI::OpenPopup<MapSelectPopup>(Key, {.fill = [](MapSelectPopup& popup) {
                                             popup.SetData();
                                             TutorialManager::ClearSubStep("OpenHardMode_MapIconButton", true);
                                             TutorialManager::StartSubTutorial(SubTutorialType::SanctuaryOpen);
                                             TutorialManager::StartSubTutorial(SubTutorialType::RiftOpen);
                                         }});
}

platform::Button* MapSelectPopup::ButtonOf(Mode mode) const {
    switch (mode) {
        case Mode::Chapter: return _chapterBt.Get();
        case Mode::Dungeon: return _dungeonBt.Get();
        case Mode::Challenge: return _challengeBt.Get();
        case Mode::Rift: return _riftBt.Get();
        case Mode::Sanctuary: return _sanctuaryBt.Get();
    }
    // Reached only by a value outside the enum; callers already treat null as a missing button.
    return nullptr;
}

void MapSelectPopup::SetData() {
    // The strip returns to its start, so a refill shows the entrance from the first button.
    if (platform::ScrollRect* strip = _scrollRect.Get()) strip->SetHorizontalNormalizedPosition(0);
    Sequence = platform::NewSequence();
    for (Mode mode : {Mode::Chapter, Mode::Dungeon, Mode::Challenge, Mode::Rift, Mode::Sanctuary}) {
        platform::Button* button = ButtonOf(mode);
        if (!button) continue;
        // The enum value is the index into kInsertSteps, so both must keep the same order. With
        // the default _insertTime of 0.2 the buttons start at 0, 0.2, 0.4, 0.8 and 1.2 seconds,
        // and with a _duration of 0.3 the last one ends at 1.5.
        const double at = kInsertSteps[static_cast<size_t>(mode)] * static_cast<double>(_insertTime);
        Sequence.Insert(at, platform::ScaleFrom(button->Owner(), 0, _duration).SetEase(platform::Ease::OutBack));
    }
}

void MapSelectPopup::Start() {
    BasePopup::Start();
    if (auto* button = _chapterBt.Get()) button->onClick.AddListener([this] { OnClick_Chapter(); });
    if (auto* button = _dungeonBt.Get()) button->onClick.AddListener([this] { OnClick_Dungeon(); });
    if (auto* button = _challengeBt.Get()) button->onClick.AddListener([this] { OnClick_Challenge(); });
    if (auto* button = _sanctuaryBt.Get()) button->onClick.AddListener([this] { OnClick_Sanctuary(); });
    if (auto* button = _riftBt.Get()) button->onClick.AddListener([this] { OnClick_Rift(); });
}

void MapSelectPopup::OnClose() {
    // Covers the same five buttons that Start subscribed. Their listeners hold a raw pointer to
    // this popup, so a mode added to Start must be added to this list too.
    for (Mode mode : {Mode::Chapter, Mode::Dungeon, Mode::Challenge, Mode::Rift, Mode::Sanctuary}) {
        if (platform::Button* button = ButtonOf(mode)) button->onClick.RemoveAllListeners();
    }
    BasePopup::OnClose();
}

void MapSelectPopup::OnClick_Chapter() {
    if (IShortcutScreens* screens = IShortcutScreens::Installed()) screens->ShowChapterMap(MyInfo::GetLastPlayMapGroup(true));
}

void MapSelectPopup::OnClick_Dungeon() { OpenModeSelect(IShortcutScreens::ModeSelect::Dungeon); }

void MapSelectPopup::OnClick_Challenge() { ChallengeSelectPopup::Show(); }

void MapSelectPopup::OnClick_Sanctuary() { OpenModeSelect(IShortcutScreens::ModeSelect::Sanctuary); }

void MapSelectPopup::OnClick_Rift() { OpenModeSelect(IShortcutScreens::ModeSelect::Rift); }

}  // namespace QARVO::Lobby::Modes
