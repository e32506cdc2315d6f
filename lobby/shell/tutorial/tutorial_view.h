#pragma once

#include <cstdint>
#include <string>

#include "foundation/locale/code_locale.h"

namespace platform {
class SceneObject;
}

namespace QARVO::Lobby {

// Where a content unlock animation flies to, and whose sprite it shows.
struct UnlockTarget {
    platform::SceneObject* Icon = nullptr;  // the lobby icon's image; none flies nowhere
    std::string SpriteName;                 // empty: the icon's own sprite
};

// The tutorial overlay: the dimming, the narration panel with a portrait and typed text, the
// full-screen narration, the pointing hand over a raised control, the two step buttons and the
// content unlock animation. The scene's tutorial canvas draws it; checks record it.
class ITutorialView {
public:
    virtual ~ITutorialView() = default;

    virtual void ActiveNarrationPanel(bool value, CodeLocale text, const std::string& characterId, uint8_t rank) = 0;
    virtual void ActiveFullNarationPanel(bool value, const std::string& bgPath, CodeLocale text) = 0;
    // Raises `target` above the dimming with the hand on it; the same target again changes nothing.
    virtual void ShowTutorial(platform::SceneObject& target, bool handActive, int32_t rotationZ) = 0;
    // Hides the overlay and puts the raised control back where it was.
    virtual void HideTutorial() = 0;
    // Plays the unlock animation; its end calls TutorialManager::OnUnlockAnimationEnd.
    virtual void ShowUnLockIcon(const std::string& desc, const UnlockTarget& target) = 0;
    virtual void ActiveBG(bool value) = 0;
    virtual void ActiveClearButton(bool value) = 0;
    virtual void ActiveFrontClearButton(bool value) = 0;
    // A narration text still typing is shown whole at once; true when there was one.
    virtual bool CompleteTyping() = 0;
};

}  // namespace QARVO::Lobby
