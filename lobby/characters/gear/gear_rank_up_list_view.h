#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/collections/insertion_ordered_map.h"
#include "lobby/characters/gear/gear_kinds.h"
#include "lobby/shell/common/slot_grid_list_view.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/virtual_list.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Gear {

// The grid of pieces that may go into the rank-up materials, five slots a row (see
// SlotGridListView). Without a first material it lists every piece that can still rank up, the pieces of a
// combinable group first; with one, only the pieces that can join it. A tap hands the piece to the
// owner, which adds it to the materials and calls SetData again. Main thread only.
template <class Kind>
class GearRankUpListView : public Common::SlotGridListView<typename Kind::Item> {
    using Grid = Common::SlotGridListView<typename Kind::Item>;

public:
    using Item = typename Kind::Item;
    using ItemRef = std::shared_ptr<Item>;
    using OnClickAdd = std::function<void(const ItemRef& item)>;

    // The candidates for the materials chosen so far (slot order; the first is the base), worn pieces
    // included. Order: combinable groups first, then weight from the highest; parts then by slot type
    // and serial; equal pieces keep the cache's order.
    static std::vector<ItemRef> GetCandidates(const std::vector<ItemRef>& selected) {
        const Item* base = selected.empty() || !selected.front() ? nullptr : selected.front().get();
        std::vector<ItemRef> items;
        for (const auto& piece : Kind::Cache().Values()) {
            if (!piece || piece->GradeNo >= kTopGradeNo) continue;
            if (base) {
                if (piece->GradeNo != base->GradeNo || !Kind::SameRankUpGroup(*piece, *base)) continue;
                const bool chosen = std::any_of(selected.begin(), selected.end(),
                                                [&piece](const ItemRef& material) { return material && material->Serial == piece->Serial; });
                if (chosen) continue;
            }
            items.push_back(piece);
        }
        struct Keyed {
            ItemRef item;
            bool combinable;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(items.size());
        for (auto& item : items) keyed.push_back({item, Kind::CanCombine(*item)});
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            if (a.combinable != b.combinable) return a.combinable;
            if (a.item->WeightValue() != b.item->WeightValue()) return a.item->WeightValue() > b.item->WeightValue();
            if constexpr (Kind::kSortsBySlot) {
                if (Kind::FilterOf(*a.item) != Kind::FilterOf(*b.item)) return Kind::FilterOf(*a.item) < Kind::FilterOf(*b.item);
                return a.item->Serial < b.item->Serial;
            }
            return false;
        });
        items.clear();
        for (auto& entry : keyed) items.push_back(std::move(entry.item));
        return items;
    }

    void SetData(const std::vector<ItemRef>& selected, OnClickAdd onClickAdd, bool fadeIn) {
        onClickAdd_ = std::move(onClickAdd);
        if (QvText* none = this->NonePanel()) none->SetLocale(Kind::kNoneText);
        if (this->ShowEntries(GetCandidates(selected), fadeIn, Grid::Scroll::ToTop)) RefreshView();
    }

    void RefreshView() {
        this->ReloadRows();
        if (platform::VirtualList* scroller = this->Scroller()) scroller->RefreshActiveCellViews();
    }

    // The slot in which a piece was first shown; the rank-up tutorial points at it.
    Common::ItemSlotElement* GetFirstSlotElement() const {
        return slots_.Empty() ? nullptr : slots_.begin()->second.Get();
    }

    // Scrolls at once to the row of the piece (serial 0: the first row) and gives its slot; none
    // when the list is empty, lacks the piece or has not built its row.
    platform::RectTransform* JumpTo(int64_t serial) {
        const ItemRef* found = this->JumpToFirst([serial](const ItemRef& item) { return item && (serial == 0 || item->Serial == serial); });
        const auto* slot = found ? slots_.Find((*found)->Serial) : nullptr;
        Common::ItemSlotElement* element = slot ? slot->Get() : nullptr;
        return element ? element->Owner().template GetComponent<platform::RectTransform>() : nullptr;
    }

    void OnSelectSlot(const ItemRef& item) {
        if (!item || !slots_.Find(item->Serial)) return;
        this->StopFadeIn();
        if (onClickAdd_) onClickAdd_(item);
    }

protected:
    void KeepSlot(const ItemRef& item, Common::ItemSlotElement& slot) override {
        slots_.Set(item->Serial, platform::Ref<Common::ItemSlotElement>(&slot));
    }
    void FillRow(Common::EquipmentSlotRowElement& row, const std::vector<ItemRef>& entries) override {
        row.SetData(entries, this->IsFadingIn(), [this](const ItemRef& item) { OnSelectSlot(item); }, true, true);
    }

private:
    // Kept for the popup's life, in the order serials were first shown.
    InsertionOrderedMap<int64_t, platform::Ref<Common::ItemSlotElement>> slots_;
    OnClickAdd onClickAdd_;
};

}  // namespace QARVO::Lobby::Gear

namespace QARVO::Lobby::Equipments {
class EquipmentRankUpListView : public Gear::GearRankUpListView<Gear::PartsKind> {};
class RuneRankUpListView : public Gear::GearRankUpListView<Gear::RuneKind> {};
class RelicRankUpListView : public Gear::GearRankUpListView<Gear::RelicKind> {};
}  // namespace QARVO::Lobby::Equipments
