#pragma once

#include <cstdint>
#include <string>

#include "data/vocabulary/money_type.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/templates/field_declarations.h"
#include "player/growth/i_qv_button.h"
#include "ui/widgets/icon_price.h"

namespace UI {

// A button with an enabled and a disabled look and an optional price part. How it looks and whether
// it takes clicks are set apart: a button may look disabled and still react, to explain why.
class QvButton : public platform::Button, public IQvButton {
public:
    // The locale key of the price part's text for a free offer.
    static constexpr const char* FreeKey = "Data.UI_Common.Free";

    void SetEnable(bool enable) { OnSetEnable(enable, enable); }
    void SetEnable(bool enable, bool interactable) override { OnSetEnable(enable, interactable); }
    // With a price part, the price in money sets it, and the button looks enabled only when the
    // player can pay; then the look and `interactable` apply.
    void SetEnable(MoneyType type, int32_t price, bool enable, bool useXprice, bool interactable);
    // The same for a price in a material.
    void SetEnable(const std::string& materialId, int32_t price, bool enable, bool useXprice, bool interactable);
    // The price part says free.
    void SetFreeEnable(bool enable, bool interactable);
    // Shows the look that matches Enabled().
    void Init();
    bool Enabled() const { return _enabled; }
    IconPrice* Price() const { return _iconPrice.Get(); }

    // Activates the button's object and sets the look and whether it takes clicks.
    virtual void OnSetEnable(bool enable, bool interactable);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        platform::Button::DeclareFields(fields);
        fields.Reference("_enable", &QvButton::_enable)
            .Reference("_disable", &QvButton::_disable)
            .Reference("_iconPrice", &QvButton::_iconPrice)
            .Value("_enabled", &QvButton::_enabled);
    }

protected:
    platform::SceneObject* EnableLook() const { return _enable.Get(); }
    platform::SceneObject* DisableLook() const { return _disable.Get(); }

private:
    void ShowLooks();

    platform::Ref<platform::SceneObject> _enable;
    platform::Ref<platform::SceneObject> _disable;
    platform::Ref<IconPrice> _iconPrice;
    bool _enabled = true;
};

}  // namespace UI
