#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "lobby/characters/gear/gear_kinds.h"
#include "lobby/shell/common/slot_grid_list_view.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Gear {

// The player's gear of one kind as a grid of five slots a row (see SlotGridListView), with one
// selected piece. Taps go to the owner as (show, piece): a tap on the selected piece asks
// to hide its detail, a tap on another selects it and asks to show it. The list is rebuilt from the
// player cache on every SetData. Main thread only.
template <class Kind>
class GearListView : public Common::SlotGridListView<typename Kind::Item> {
    using Grid = Common::SlotGridListView<typename Kind::Item>;

public:
    using Item = typename Kind::Item;
    using ItemRef = std::shared_ptr<Item>;
    using Filter = typename Kind::Filter;
    using OnClickShowInfo = std::function<void(bool show, const ItemRef& item)>;

    // The owner's pieces in display order: worn ones first, then by weight from the highest, parts
    // then by slot type; equal pieces keep the cache's order.
    static std::vector<ItemRef> GetItems(bool showEquipped, const Model::DB::Character* viewCharacter, Filter filter) {
        std::vector<ItemRef> items;
        for (const auto& piece : Kind::Cache().Values()) {
            if (!piece) continue;
            if (filter != Kind::kAll && Kind::FilterOf(*piece) != filter) continue;
            if (!showEquipped && piece->IsEquipped()) continue;
            if (viewCharacter && piece->EquippedCharacterId == viewCharacter->Id) continue;
            items.push_back(piece);
        }
        std::stable_sort(items.begin(), items.end(), [](const ItemRef& a, const ItemRef& b) {
            if (a->IsEquipped() != b->IsEquipped()) return a->IsEquipped();
            if (a->WeightValue() != b->WeightValue()) return a->WeightValue() > b->WeightValue();
            if constexpr (Kind::kSortsBySlot) return Kind::FilterOf(*a) < Kind::FilterOf(*b);
            return false;
        });
        return items;
    }

    void SetData(bool showEquipped, const Model::DB::Character* viewCharacter, OnClickShowInfo onClickShowInfo, bool fadeIn,
                 Filter filter) {
        onClickShowInfo_ = std::move(onClickShowInfo);
        if (QvText* none = this->NonePanel()) none->SetLocale(Kind::kNoneText);
        if (this->ShowEntries(GetItems(showEquipped, viewCharacter, filter), fadeIn, Grid::Scroll::Keep)) this->ReloadRows();
    }

    void CancelSelect() {
        if (Common::ItemSlotElement* slot = SlotOf(_selectedSerial)) {
            slot->SetSelected(false);
            _selectedSerial = 0;
        }
    }

    int64_t SelectedSerial() const { return _selectedSerial; }
    // The slot of the first piece listed.
    Common::ItemSlotElement* GetFirstSlotElement() const {
        const auto& entries = this->Entries();
        return entries.empty() || !entries.front() ? nullptr : SlotOf(entries.front()->Serial);
    }
    // Scrolls at once to the row of the piece (serial 0: the first piece) and gives its slot; none
    // when the list is empty, lacks the piece or has not built its row.
    platform::RectTransform* JumpTo(int64_t serial) {
        const ItemRef* found = this->JumpToFirst([serial](const ItemRef& item) { return item && (serial == 0 || item->Serial == serial); });
        Common::ItemSlotElement* slot = found ? SlotOf((*found)->Serial) : nullptr;
        return slot ? slot->Owner().template GetComponent<platform::RectTransform>() : nullptr;
    }

    void OnSelectSlot(const ItemRef& item) {
        if (!item) return;
        if (item->Serial == _selectedSerial) {
            if (onClickShowInfo_) onClickShowInfo_(false, item);
            return;
        }
        if (Common::ItemSlotElement* previous = SlotOf(_selectedSerial)) previous->SetSelected(false);
        if (Common::ItemSlotElement* slot = SlotOf(item->Serial)) {
            slot->SetSelected(true);
            _selectedSerial = item->Serial;
            this->StopFadeIn();
            if (onClickShowInfo_) onClickShowInfo_(true, item);
        }
        // Picking any other part ends the parts tutorial's list step.
        if constexpr (std::is_same_v<Kind, PartsKind>) TutorialManager::ClearSubStep(SubTutorialStepType::EquipParts_PartsSlot, true);
    }

protected:
    void KeepSlot(const ItemRef& item, Common::ItemSlotElement& slot) override {
        slots_[item->Serial] = platform::Ref<Common::ItemSlotElement>(&slot);
    }
    void FillRow(Common::EquipmentSlotRowElement& row, const std::vector<ItemRef>& entries) override {
        row.SetData(entries, this->IsFadingIn(), [this](const ItemRef& item) { OnSelectSlot(item); }, true, false);
    }

private:
    Common::ItemSlotElement* SlotOf(int64_t serial) const {
        if (serial == 0) return nullptr;
        const auto found = slots_.find(serial);
        return found == slots_.end() ? nullptr : found->second.Get();
    }

    std::map<int64_t, platform::Ref<Common::ItemSlotElement>> slots_;
    int64_t _selectedSerial = 0;
    OnClickShowInfo onClickShowInfo_;
};

}  // namespace QARVO::Lobby::Gear

namespace QARVO::Lobby::Equipments {
class EquipmentListView : public Gear::GearListView<Gear::PartsKind> {};
}  // namespace QARVO::Lobby::Equipments

namespace QARVO::Lobby::Runes {
class RuneListView : public Gear::GearListView<Gear::RuneKind> {};
}  // namespace QARVO::Lobby::Runes

namespace QARVO::Lobby::Relics {
class RelicListView : public Gear::GearListView<Gear::RelicKind> {};
}  // namespace QARVO::Lobby::Relics
