#pragma once

#include "platform/core/enum_reflection.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/slider.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_button.h"

QARVO_ENUM(SettingType, int32_t, BGM = 0, SFX = 1, VCFX = 2, FX = 3, SAVE_MODE = 4, AUTO_RANK_UP = 5)

namespace QARVO::Lobby::Setting {

// A volume slider. Changes before its first fill are ignored, so filling it never writes the volume.
class SettingSliderElement : public platform::Component {
public:
    void SetData();
    void OnValueChanged(float value);
    float Value() const { return _slider ? _slider->Value() : 0.0F; }
    // The stored volume of a type; 0 for a type that is no volume.
    static float StoredVolume(SettingType type);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_type", &SettingSliderElement::_type).Reference("_slider", &SettingSliderElement::_slider, platform::Need::Required);
    }

protected:
    void Awake() override;

private:
    SettingType _type = SettingType::BGM;
    platform::Ref<platform::Slider> _slider;
    bool _isInit = false;
};

// An on/off pair of one option; both buttons stay clickable, the one of the stored state looks enabled.
class SettingButtonElement : public platform::Component {
public:
    void SetData();
    void OnClick_ON();
    void OnClick_OFF();
    // The stored state of a type; off for a type that is no switch.
    static bool IsOn(SettingType type);
    static void Store(SettingType type, bool on);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_type", &SettingButtonElement::_type)
            .Reference("_on", &SettingButtonElement::_on, platform::Need::Required)
            .Reference("_off", &SettingButtonElement::_off, platform::Need::Required);
    }

protected:
    void Awake() override;

private:
    SettingType _type = SettingType::FX;
    platform::Ref<::UI::QvButton> _on;
    platform::Ref<::UI::QvButton> _off;
};

// The three frame-rate buttons.
class PerformanceSettingElement : public platform::Component {
public:
    static constexpr int32_t kDefaultTargetFrame = 60;

    void SetData();
    void SetButton(int32_t targetFrame);
    void SetTargetFrame(int32_t targetFrame);
    void OnClick_30() { SetTargetFrame(30); }
    void OnClick_45() { SetTargetFrame(45); }
    void OnClick_60() { SetTargetFrame(60); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_30", &PerformanceSettingElement::_30).Reference("_45", &PerformanceSettingElement::_45).Reference("_60", &PerformanceSettingElement::_60);
    }

protected:
    void Awake() override;

private:
    platform::Ref<::UI::QvButton> _30;
    platform::Ref<::UI::QvButton> _45;
    platform::Ref<::UI::QvButton> _60;
};

}  // namespace QARVO::Lobby::Setting
