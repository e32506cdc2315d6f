#pragma once

#include <vector>

#include "lobby/shell/common/monster_element.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/virtual_list_cell.h"

namespace QARVO::Lobby::Book {

// One row of seven monsters in the book's monster grid; slots past the end of the list are empty.
class MonsterBookSlotRowElement : public platform::VirtualListCell {
public:
    void SetData(const std::vector<const ::MonsterData*>& monsters, const Modes::MonsterElement::OnClick& onClick);
    Modes::MonsterElement* GetElement(size_t index) const { return index < _views.size() ? _views[index].Get() : nullptr; }
    size_t Width() const { return _views.size(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_views", &MonsterBookSlotRowElement::_views, platform::Need::Required);
    }

private:
    std::vector<platform::Ref<Modes::MonsterElement>> _views;
};

}  // namespace QARVO::Lobby::Book
