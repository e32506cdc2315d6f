#pragma once

#include "battle/view/panels/wave_indicator.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/slider.h"
#include "platform/ui/templates/field_declarations.h"

class WaveData;

namespace QARVO::Play::View {

// The chapter progress bar: a slider over the stage's big waves with one marker at the end of each
// monster wave entry, moving one big wave on in 1 s each time the battle announces the next one.
class ChapterIndicator : public platform::Component {
public:
    static constexpr double kMoveSeconds = 1;

    void SetData(const WaveData& waveData);
    void NextWave();

    float TargetValue() const { return _targetValue; }
    float Value() const { return _slider ? _slider->Value() : 0.0f; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_root", &ChapterIndicator::_root, platform::Need::Required)
            .Reference("_template", &ChapterIndicator::_template, platform::Need::Required)
            .Reference("_slider", &ChapterIndicator::_slider, platform::Need::Required);
    }

protected:
    void OnDestroy() override;

private:
    platform::Ref<platform::SceneObject> _root;
    platform::Ref<WaveIndicator> _template;
    platform::Ref<platform::Slider> _slider;
    float _targetValue = 0;
    platform::Tween tween;
};

}  // namespace QARVO::Play::View
