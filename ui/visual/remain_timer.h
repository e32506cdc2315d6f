#pragma once

#include <functional>
#include <string>

#include "platform/anim/animator.h"
#include "platform/datetime/date_time.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

namespace UI {

// A countdown text towards a UTC time on the server clock: while the time lies ahead it shows the
// remaining time in `_localeDepth` units and refreshes every frame; once it has passed it shows the
// end text, switches the animator off and runs the end action, once. A target of
// DateTime::MaxValue stands for a timer without end: its text is left as it was.
class RemainTimer : public platform::Component {
public:
    static const std::string& _localeRemain_Default();
    static const std::string& _localeEnd_Default();

    // Empty locale keys take the defaults.
    void SetData(platform::DateTime targetTime, std::string localeRemain = {}, std::string localeEnd = {},
                 bool enableAnimator = false, std::function<void()> onEnd = {});

    bool Refreshable() const { return _refreshable; }
    platform::DateTime TargetTime() const { return _targetTime; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_remainTime", &RemainTimer::_remainTime, platform::Need::Required)
            .Reference("_animator", &RemainTimer::_animator)
            .Value("_localeDepth", &RemainTimer::_localeDepth);
    }

protected:
    // Without a bound text, the text on its own object.
    void Awake() override;
    void Update() override;

private:
    void Refresh();
    void SetAnimator(bool enabled);

    platform::Ref<QvText> _remainTime;
    platform::Ref<platform::Animator> _animator;
    int32_t _localeDepth = 1;
    bool _refreshable = false;
    platform::DateTime _targetTime = platform::DateTime::MinValue;
    std::string _localeRemain;
    std::string _localeEnd;
    bool _enableAnimator = false;
    std::function<void()> _onEnd;
};

}  // namespace UI
