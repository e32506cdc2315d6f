#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Play::View {

// The fever gauge of the top panel: one pip per 20 gauge points, a ready glow at four pips, and
// during fever time the pips counting the 10 s down. It only shows what the fever events say.
class FeverPanel : public platform::Component {
public:
    static constexpr float GAUGE_STEP = 20;
    static constexpr int kReadyPips = 4;
    // The fever time the countdown view divides by (the fever mode's own length).
    static constexpr float kFeverSeconds = 10;

    // Not active, fully visible, the gauge from the saved progress record (0 without one).
    void InitView();
    void OnFeverGaugeChanged(float gauge);
    void OnFeverTimeStatusChanged(bool active);
    void OnFeverTimeCountDown(float remaining);

    bool IsFeverActive() const { return _isFeverActive; }
    // Pips shown now (their scale tweens aside).
    int ShownPips() const;
    bool IsReadyEffectShown() const { return _feverReadyEffect && _feverReadyEffect->ActiveSelf(); }
    bool IsStartEffectShown() const { return _feverStartEffect && _feverStartEffect->ActiveSelf(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_feverGauges", &FeverPanel::_feverGauges)
            .Reference("_canvasGroup", &FeverPanel::_canvasGroup)
            .Reference("_feverReadyEffect", &FeverPanel::_feverReadyEffect)
            .Reference("_feverStartEffect", &FeverPanel::_feverStartEffect);
    }

protected:
    void Awake() override { InitView(); }

private:
    std::vector<platform::Ref<platform::SceneObject>> _feverGauges;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::SceneObject> _feverReadyEffect;
    platform::Ref<platform::SceneObject> _feverStartEffect;
    bool _isFeverActive = false;
};

}  // namespace QARVO::Play::View
