#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/text.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::Common {

// One character's battle power as a grouped number that rolls from the value last shown. A preview
// rolls in the plus colour and leaves the confirmed value alone, so the next confirmed roll starts
// from it and not from the preview.
class BattlePowerElement : public platform::Component {
public:
    static constexpr float kRollSeconds = 0.3f;

    // Rolls to the character's cached battle power, in white.
    platform::Sequence SetData(const QARVO::Model::DB::Character& character);
    // Rolls to a battle power under consideration, in the plus colour.
    platform::Sequence SetNextDps(float dps);

    float CurDps() const { return curDps; }
    void Bind(platform::Text& dps) { _dps = platform::Ref<platform::Text>(dps); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_dps", &BattlePowerElement::_dps, platform::Need::Required);
    }

private:
    platform::Sequence Roll(float target);

    platform::Ref<platform::Text> _dps;
    float curDps = 0;
};

}  // namespace QARVO::Lobby::Common
