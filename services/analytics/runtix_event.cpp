/*
 * Forwards engine callbacks to the multicast events, and saves each changed option to the
 * preferences before raising its event, so a handler that reads the stored value sees the new one.
 */
#include "services/analytics/runtix_event.h"

#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"

void RuntixEvent::Init() { Owner().KeepAcrossSceneLoads(); }

void RuntixEvent::SetAutoPlaySkill(bool value) {
    PlayerPrefsManager::Set(PlayerPrefsKey::User::AutoPlaySkill, value);
    AutoPlaySkillSettingEvent.Raise(value);
}

void RuntixEvent::SetAutoSelectOption(bool value) {
    PlayerPrefsManager::Set(PlayerPrefsKey::User::AutoOptionSelect, value);
    AutoSelectOptionSettingEvent.Raise(value);
}

void RuntixEvent::OnApplicationQuit() {
    ApplicationQuitEvent.Raise();
    // Comes last so subscribers are called before the base class handles the quit.
    SingletonForComponent::OnApplicationQuit();
}

void RuntixEvent::OnApplicationPause(bool paused) { ApplicationPauseEvent.Raise(paused); }

void RuntixEvent::OnApplicationFocus(bool focused) { ApplicationFocusEvent.Raise(focused); }
