#pragma once

#include "platform/scene/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

// A switch that a click turns on or off while it is interactable. Its graphic (a check mark) is
// enabled exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    UiEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& event) override;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        Selectable::DeclareFields(fields);
        fields.Value("isOn", &Toggle::isOn_).Reference("graphic", &Toggle::graphic_);
    }

protected:
    void Awake() override;

private:
    void ShowState();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
};

}  // namespace platform
