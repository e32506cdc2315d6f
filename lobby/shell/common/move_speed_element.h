/*
 * Declares a component with a single text reference, filled either through the declared _speed
 * field or by Bind, which must hold before SetData can show anything.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Model::DB {
// A forward declaration is enough here, since the header only takes the character by reference.
class Character;
}

namespace QARVO::Lobby::Common {

// A character's move speed, read from its cached stats.
class MoveSpeedElement : public platform::Component {
public:
    void SetData(const QARVO::Model::DB::Character& character);

    void Bind(platform::Text& speed) { _speed = platform::Ref<platform::Text>(speed); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_speed", &MoveSpeedElement::_speed, platform::Need::Required);
    }

private:
    platform::Ref<platform::Text> _speed;
};

}  // namespace QARVO::Lobby::Common
