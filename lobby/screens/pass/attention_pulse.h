#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Lobby::Pass {

// The attention animation of a claimable reward row: its object shows and breathes (scales up and
// back, over and over) while playing; rewound, it stops at its resting scale and hides.
class AttentionPulse : public platform::Component {
public:
    void Play();
    void Rewind();
    bool IsPlaying() const { return _pulse.IsActive(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_scale", &AttentionPulse::_scale).Value("_seconds", &AttentionPulse::_seconds);
    }

private:
    platform::Tween _pulse;
    float _scale = 1.08f;
    float _seconds = 0.6f;
};

}  // namespace QARVO::Lobby::Pass
