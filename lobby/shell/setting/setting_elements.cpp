/*
 * Connects the settings widgets to the stored preferences. In each element Awake attaches the
 * listeners and SetData fills the widget from storage, while user input goes the other way, into
 * UserConfig or PlayerPrefsManager. The type field of a slider or switch pair selects which
 * preference it reads and writes, so the read and write switches must cover the same types.
 * Nothing is shown correctly until SetData has run.
 */
#include "lobby/shell/setting/setting_elements.h"

#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/scene/game_loop.h"
#include "ui/device/user_config.h"

namespace QARVO::Lobby::Setting {

float SettingSliderElement::StoredVolume(SettingType type) {
    switch (type) {
        case SettingType::BGM: return UserConfig::BGMVolume();
        case SettingType::SFX: return UserConfig::SFXVolume();
        case SettingType::VCFX: return UserConfig::VCFXVolume();
        default: return 0;
    }
}

void SettingSliderElement::Awake() {
    if (platform::Slider* slider = _slider.Get()) slider->onValueChanged.AddListener([this](float value) { OnValueChanged(value); });
}

void SettingSliderElement::SetData() {
    platform::Slider* slider = _slider.Get();
    if (!slider) return;
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    // The range is set before the value, so the stored volume lands in a slider that already runs
    // from 0 to 1.
    slider->SetValue(StoredVolume(_type));
    // Raised last on purpose: changes the slider reports while it is first being filled reach
    // OnValueChanged with the flag still down and are dropped.
    _isInit = true;
}

void SettingSliderElement::OnValueChanged(float value) {
    if (!_isInit) return;
    switch (_type) {
        case SettingType::BGM: UserConfig::SetBGMVolume(value); break;
        case SettingType::SFX: UserConfig::SetSFXVolume(value); break;
        case SettingType::VCFX: UserConfig::SetVCFXVolume(value); break;
        default: break;
    }
}

bool SettingButtonElement::IsOn(SettingType type) {
    switch (type) {
        case SettingType::FX: return UserConfig::VisualEffectOn();
        case SettingType::SAVE_MODE: return UserConfig::EnergySaveOn();
        case SettingType::AUTO_RANK_UP: return UserConfig::AutoRankUpOn();
        default: return false;
    }
}

void SettingButtonElement::Store(SettingType type, bool on) {
    switch (type) {
        case SettingType::FX: UserConfig::SetVisualEffectOn(on); break;
        case SettingType::SAVE_MODE: UserConfig::SetEnergySaveOn(on); break;
        case SettingType::AUTO_RANK_UP: UserConfig::SetAutoRankUpOn(on); break;
        default: break;
    }
}

void SettingButtonElement::Awake() {
    if (::UI::QvButton* on = _on.Get()) on->onClick.AddListener([this] { OnClick_ON(); });
    if (::UI::QvButton* off = _off.Get()) off->onClick.AddListener([this] { OnClick_OFF(); });
}

void SettingButtonElement::SetData() {
    const bool on = IsOn(_type);
    // Exactly one of the pair is enabled: with the option on, the on button gets true and the off
    // button false.
    if (::UI::QvButton* button = _on.Get()) button->SetEnable(on, true);
    if (::UI::QvButton* button = _off.Get()) button->SetEnable(!on, true);
}

void SettingButtonElement::OnClick_ON() {
    // Stored before the redraw, because SetData reads the state back from UserConfig; the other
    // way round the buttons would show the old state.
    Store(_type, true);
    SetData();
}

void SettingButtonElement::OnClick_OFF() {
    Store(_type, false);
    SetData();
}

void PerformanceSettingElement::Awake() {
    if (::UI::QvButton* button = _30.Get()) button->onClick.AddListener([this] { OnClick_30(); });
    if (::UI::QvButton* button = _45.Get()) button->onClick.AddListener([this] { OnClick_45(); });
    if (::UI::QvButton* button = _60.Get()) button->onClick.AddListener([this] { OnClick_60(); });
}

// With no stored choice the 60 button is marked, from kDefaultTargetFrame. This only marks a
// button; the running frame rate is left alone.
void PerformanceSettingElement::SetData() { SetButton(PlayerPrefsManager::Get<int32_t>(PlayerPrefsKey::TargetFrame, kDefaultTargetFrame)); }

void PerformanceSettingElement::SetButton(int32_t targetFrame) {
    // Compared by exact value: 45 enables the middle button alone, and a stored value outside 30,
    // 45 and 60 enables none.
    if (::UI::QvButton* button = _30.Get()) button->SetEnable(targetFrame == 30, true);
    if (::UI::QvButton* button = _45.Get()) button->SetEnable(targetFrame == 45, true);
    if (::UI::QvButton* button = _60.Get()) button->SetEnable(targetFrame == 60, true);
}

void PerformanceSettingElement::SetTargetFrame(int32_t targetFrame) {
    // Takes effect at once in the running loop, then is stored so that the next SetData marks the
    // same button.
    platform::GameLoop::Current().SetTargetFrameRate(targetFrame);
    PlayerPrefsManager::Set(PlayerPrefsKey::TargetFrame, targetFrame);
    SetButton(targetFrame);
}

}  // namespace QARVO::Lobby::Setting
