/*
 * Fills a row's slots from typed item lists and, if asked, builds their staggered entrance. Each
 * SetData overload passes FillSlots a small function that writes one kind of item; FillSlots does
 * the pairing of slot and item, the activation and the fade for all of them. The gear, rune and
 * relic overloads also set the combine badge, through the CanCombine overload for their type.
 */
#include "lobby/shell/common/equipment_slot_row_element.h"

#include "data/static_data/equipment_info.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "player/combine/combine_helper.h"

namespace QARVO::Lobby::Common {
namespace {

using CombineHelper = EnhanceHelper::CombineHelper;

bool CanCombine(const ItemSlotElement::Equipment& parts) {
    const auto* info = parts.Info();
    return info && CombineHelper::CanPartsCombine(info->SlotType(), parts.Grade());
}

bool CanCombine(const ItemSlotElement::Rune& rune) { return CombineHelper::CanRuneCombine(rune.Grade()); }

bool CanCombine(const ItemSlotElement::Relic& relic) {
    // Relics are judged by CommonId as well as grade, and one without a record counts as not
    // combinable.
    const auto* info = relic.Info();
    return info && CombineHelper::CanRelicCombine(info->CommonId, relic.Grade());
}

}  // namespace

template <class TItem, class Filler>
void EquipmentSlotRowElement::FillSlots(const std::vector<std::shared_ptr<TItem>>& datas, bool isFadeInSequence, const Filler& fill) {
    // Started anew for each fill, so the tweens of an earlier fill don't pile up in it.
    _sequence = platform::NewSequence();
    for (size_t i = 0; i < _views.size(); ++i) {
        ItemSlotElement* slot = _views[i].Get();
        if (!slot) continue;
        // Slot i takes item i, and a slot past the end gets null: 3 items on 5 slots leave the
        // last two empty. Items beyond the row's width are ignored, and a missing slot's item is
        // skipped, not moved along.
        fill(*slot, i < datas.size() ? datas[i] : nullptr);
        slot->Owner().SetActive(true);
        FadeIn(*slot, isFadeInSequence);
    }
}

void EquipmentSlotRowElement::FadeIn(ItemSlotElement& slot, bool isFadeInSequence) {
    platform::CanvasGroup* group = slot.CanvasGroup();
    if (!group) return;
    if (!isFadeInSequence) {
        // An earlier fade may have left a reused slot transparent, so the plain path sets full
        // alpha too.
        group->SetAlpha(1);
        return;
    }
    // Made transparent at once, because its own fade waits for the slots before it.
    group->SetAlpha(0);
    group->Owner().GetTransform().SetLocalScale({1, 1, 1});
    _sequence.Append(platform::FadeTo(*group, 1, _fadeInTime));
    // Join runs the growth alongside the fade just appended, while Append waits for the previous
    // slot. At 0.05 s a slot, the fourth starts at 0.15 s.
    _sequence.Join(platform::ScaleFrom(group->Owner(), 0.0f, _fadeInTime));
}

void EquipmentSlotRowElement::SetData(const std::vector<std::shared_ptr<ItemSlotElement::Equipment>>& datas, bool isFadeInSequence,
                                      const ItemSlotElement::PartsAction& onClick, bool showUsing, bool showRedDot) {
    FillSlots(datas, isFadeInSequence, [&](ItemSlotElement& slot, const std::shared_ptr<ItemSlotElement::Equipment>& parts) {
        slot.SetData(parts, onClick, showUsing);
        // Set on every fill, so a reused slot loses an old badge; the null test comes first
        // because CanCombine needs an item to read.
        slot.ActiveRedDot(parts && showRedDot && CanCombine(*parts));
    });
}

void EquipmentSlotRowElement::SetData(const std::vector<std::shared_ptr<ItemSlotElement::Rune>>& datas, bool isFadeInSequence,
                                      const ItemSlotElement::RuneAction& onClick, bool showUsing, bool showRedDot) {
    FillSlots(datas, isFadeInSequence, [&](ItemSlotElement& slot, const std::shared_ptr<ItemSlotElement::Rune>& rune) {
        slot.SetRuneData(rune, onClick, true, showUsing);
        slot.ActiveRedDot(rune && showRedDot && CanCombine(*rune));
    });
}

void EquipmentSlotRowElement::SetData(const std::vector<std::shared_ptr<ItemSlotElement::Relic>>& datas, bool isFadeInSequence,
                                      const ItemSlotElement::RelicAction& onClick, bool showUsing, bool showRedDot) {
    FillSlots(datas, isFadeInSequence, [&](ItemSlotElement& slot, const std::shared_ptr<ItemSlotElement::Relic>& relic) {
        slot.SetRelicData(relic, onClick, true, showUsing);
        slot.ActiveRedDot(relic && showRedDot && CanCombine(*relic));
    });
}

void EquipmentSlotRowElement::SetData(const std::vector<std::shared_ptr<ItemSlotElement::Model>>& datas, bool isFadeInSequence,
                                      const ItemSlotElement::ModelAction& onClick) {
    FillSlots(datas, isFadeInSequence, [&](ItemSlotElement& slot, const std::shared_ptr<ItemSlotElement::Model>& model) {
        // Casting a null model gives null, so slots past the end of the list also fall through to
        // SetEmpty.
        if (auto money = std::dynamic_pointer_cast<QARVO::Model::DB::Money>(model)) {
            slot.SetMoneyData(money, onClick);
        } else if (auto consume = std::dynamic_pointer_cast<QARVO::Model::DB::Consume>(model)) {
            slot.SetConsume(consume, onClick);
        } else {
            slot.SetEmpty(true);
        }
    });
}

}  // namespace QARVO::Lobby::Common
