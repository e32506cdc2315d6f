#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::CharacterPanel::Info {

// The description of a character's passive at one rank: the passive's icon and title, the name and
// description of the stage the rank reaches, and the passive type text; greyed for a character the
// player does not own. Hidden when the design has no passive stage for the rank.
class CharacterPassiveView : public platform::Component {
public:
    void SetData(const QARVO::Model::DB::Character& character, int32_t rank);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_icon", &CharacterPassiveView::_icon)
            .Reference("_title", &CharacterPassiveView::_title)
            .Reference("_name", &CharacterPassiveView::_name)
            .Reference("_desc", &CharacterPassiveView::_desc)
            .Reference("_type", &CharacterPassiveView::_type);
    }

private:
    platform::Ref<platform::Image> _icon;
    platform::Ref<QvText> _title;
    platform::Ref<QvText> _name;
    platform::Ref<QvText> _desc;
    platform::Ref<QvText> _type;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
