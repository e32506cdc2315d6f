#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/tween/sequence.h"
#include "platform/ui/templates/field_declarations.h"

namespace UI {

// A presentation effect that hands its timeline to whoever plays it, to be appended to their own.
class ITweenEffect : public platform::Component {
public:
    int32_t Index = 0;

    virtual platform::Sequence GetSequence() = 0;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("Index", &ITweenEffect::Index);
    }
};

// Orders effects by Index, lowest first.
struct ITweenEffectComparer {
    bool operator()(const ITweenEffect* left, const ITweenEffect* right) const { return left->Index < right->Index; }
};

}  // namespace UI
