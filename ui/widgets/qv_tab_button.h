#pragma once

#include "platform/render/vector2.h"
#include "ui/widgets/qv_button.h"

namespace UI {

// A tab: switching it on or off grows the look it turns to from the other look's size to its own.
class QvTabButton : public QvButton {
public:
    static constexpr double kResizeSeconds = 0.3;

    void OnSetEnable(bool enable, bool interactable) override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        QvButton::DeclareFields(fields);
    }

protected:
    // Takes the sizes of the two looks and shows the one the template sets.
    void Awake() override;

private:
    platform::Vector2 _sizeEnable;
    platform::Vector2 _sizeDisable;
};

}  // namespace UI
