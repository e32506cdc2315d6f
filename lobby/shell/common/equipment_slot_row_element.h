#pragma once

#include <memory>
#include <vector>

#include "lobby/shell/common/item_slot_element.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/virtual_list_cell.h"

namespace QARVO::Lobby::Common {

// One row of a long gear or bag list: fills its slots from the front of a list, the rest empty, and
// can let them fade and grow in one after another, left to right. The list reuses rows, so a fill
// sets every slot again.
class EquipmentSlotRowElement : public platform::VirtualListCell {
public:
    static constexpr float kDefaultFadeInTime = 0.05f;

    // Gear rows; the badge of a slot lights when three alike can be combined.
    void SetData(const std::vector<std::shared_ptr<ItemSlotElement::Equipment>>& datas, bool isFadeInSequence,
                 const ItemSlotElement::PartsAction& onClick, bool showUsing, bool showRedDot);
    void SetData(const std::vector<std::shared_ptr<ItemSlotElement::Rune>>& datas, bool isFadeInSequence,
                 const ItemSlotElement::RuneAction& onClick, bool showUsing, bool showRedDot);
    void SetData(const std::vector<std::shared_ptr<ItemSlotElement::Relic>>& datas, bool isFadeInSequence,
                 const ItemSlotElement::RelicAction& onClick, bool showUsing, bool showRedDot);
    // Currencies and consumables; any other document makes its slot empty.
    void SetData(const std::vector<std::shared_ptr<ItemSlotElement::Model>>& datas, bool isFadeInSequence,
                 const ItemSlotElement::ModelAction& onClick);

    ItemSlotElement* GetElement(size_t index) const { return index < _views.size() ? _views[index].Get() : nullptr; }
    size_t Width() const { return _views.size(); }
    const platform::Sequence& GetSequence() const { return _sequence; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_views", &EquipmentSlotRowElement::_views, platform::Need::Required)
            .Value("_fadeInTime", &EquipmentSlotRowElement::_fadeInTime);
    }

private:
    template <class TItem, class Filler>
    void FillSlots(const std::vector<std::shared_ptr<TItem>>& datas, bool isFadeInSequence, const Filler& fill);
    void FadeIn(ItemSlotElement& slot, bool isFadeInSequence);

    std::vector<platform::Ref<ItemSlotElement>> _views;
    float _fadeInTime = kDefaultFadeInTime;
    platform::Sequence _sequence;
};

}  // namespace QARVO::Lobby::Common
