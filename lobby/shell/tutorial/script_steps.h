#pragma once

#include <cstdint>
#include <string>

#include "battle/core/play_time/play_time_info.h"
#include "foundation/locale/code_locale.h"
#include "lobby/shell/tutorial/tutorial_battle_hud.h"
#include "lobby/shell/tutorial/tutorial_lobby.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "lobby/shell/tutorial/tutorial_view.h"
#include "player/my_info/my_info.h"

// The few moves every step script is made of.
namespace QARVO::Lobby::TutorialSteps {

inline void Narrate(CodeLocale text, const std::string& characterId = "1", uint8_t rank = 1) {
    TutorialManager::View().ActiveNarrationPanel(true, text, characterId, rank);
}
inline void HideNarration() { TutorialManager::View().ActiveNarrationPanel(false, CodeLocale::Undefined, "1", 1); }
inline void Hide() { TutorialManager::View().HideTutorial(); }
inline void FullNarration(const std::string& bg, CodeLocale text) { TutorialManager::View().ActiveFullNarationPanel(true, bg, text); }
inline void HideFullNarration() { TutorialManager::View().ActiveFullNarationPanel(false, "", CodeLocale::Undefined); }
inline void FrontButton(bool value) { TutorialManager::View().ActiveFrontClearButton(value); }
inline void Dimming(bool value) { TutorialManager::View().ActiveBG(value); }

// Points at `target` when it exists; true when it did.
inline bool Point(platform::SceneObject* target, int32_t rotationZ = 0) {
    if (target == nullptr) return false;
    TutorialManager::View().ShowTutorial(*target, true, rotationZ);
    return true;
}
// Points at `target` and shows the front step button; without a target the narration's own step
// button advances.
inline void PointWithFrontButton(platform::SceneObject* target, int32_t rotationZ = 0) {
    if (Point(target, rotationZ)) FrontButton(true);
    else TutorialManager::View().ActiveClearButton(true);
}

inline bool Cleared(const char* mapId) { return MyInfo::IsClearMap(mapId); }
inline void StopPlayTime() { PlayTimeInfo::Stop(); }
inline void ResumePlayTime() { PlayTimeInfo::Play(); }

}  // namespace QARVO::Lobby::TutorialSteps
