#pragma once

#include "platform/ui/button.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/ui_event.h"

namespace UI {

// A hold-to-repeat button: held, it raises a repeat after a first wait, then after shorter and
// shorter waits down to a shortest one; releasing it raises the end. The ordinary click still comes
// on release. It counts the battle's play time, so it does not repeat while play time is stopped.
class LongButton : public platform::Button {
public:
    // Each repeat.
    platform::UiEvent<> _onLongClick;
    // The release.
    platform::UiEvent<> _onClickEnd;

    bool PointerDown() const { return _pointerDown; }
    void SetPointerDown(bool pointerDown) { _pointerDown = pointerDown; }
    // Starts the current wait again.
    void OnReset() { _pointerDownTimer = 0; }

    void OnPointerDown(platform::PointerEventData& event) override;
    void OnPointerUp(platform::PointerEventData& event) override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        platform::Button::DeclareFields(fields);
        fields.Value("_maxTime", &LongButton::_maxTime)
            .Value("_minTime", &LongButton::_minTime)
            .Value("_deltaTime", &LongButton::_deltaTime);
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool _pointerDown = false;
    float _pointerDownTimer = 0;
    // The first wait, the shortest wait, and how much each repeat shortens the wait, in seconds.
    float _maxTime = 0.5f;
    float _minTime = 0.05f;
    float _deltaTime = 0.05f;
    float _requiredHoldTime = 0.5f;
};

}  // namespace UI
