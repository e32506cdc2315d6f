#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/templates/field_need.h"

namespace QARVO::Play::Effect::Controller {

// Plays an interface sound when its object is switched on: on the first activation and on every
// re-activation of the object itself (not when only a parent comes back).
// Templates name it "SoundEffectPlayer" and set "EffectId".
class SoundEffectPlayer : public platform::Component {
public:
    std::string EffectId;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("EffectId", &SoundEffectPlayer::EffectId);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _disabledSelf = true;
};

}  // namespace QARVO::Play::Effect::Controller
