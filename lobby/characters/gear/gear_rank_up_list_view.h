#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/collections/insertion_ordered_map.h"
#include "lobby/characters/gear/gear_kinds.h"
#include "lobby/shell/common/equipment_slot_row_element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/virtual_list.h"
#include "platform/ui/virtual_list_data_source.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Gear {

// The grid of pieces that may go into the rank-up materials, five slots a row, padded with empty
// slots. Without a first material it lists every piece that can still rank up, the pieces of a
// combinable group first; with one, only the pieces that can join it. A tap hands the piece to the
// owner, which adds it to the materials and calls SetData again. Main thread only.
template <class Kind>
class GearRankUpListView : public platform::Component, public platform::IVirtualListDataSource {
public:
    using Item = typename Kind::Item;
    using ItemRef = std::shared_ptr<Item>;
    using OnClickAdd = std::function<void(const ItemRef& item)>;

    static constexpr int kRowWidth = 5;
    static constexpr int kDefaultCellCount = 30;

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
        _listViewDatas = GetCandidates(selected);
        if (QvText* none = _nonePanel.Get()) none->SetLocale(Kind::kNoneText);
        const bool empty = _listViewDatas.empty();
        if (_nonePanel) _nonePanel->Owner().SetActive(empty);
        if (platform::RectTransform* content = Content()) content->Owner().SetActive(!empty);
        if (_scroller) _scroller->SetScrollPosition(0);
        if (empty) return;
        while (_listViewDatas.size() < static_cast<size_t>(std::max(DefaultCellCount, 0))) _listViewDatas.push_back(nullptr);
        _fadeIn = fadeIn;
        RefreshView();
    }

    void RefreshView() {
        _sequence.Complete();
        _sequence = platform::NewSequence();
        if (!_scroller) return;
        _scroller->ReloadData(_scroller->NormalizedScrollPosition());
        _scroller->RefreshActiveCellViews();
    }

    // The slot in which a piece was first shown; the rank-up tutorial points at it.
    Common::ItemSlotElement* GetFirstSlotElement() const {
        return slots_.Empty() ? nullptr : slots_.begin()->second.Get();
    }

    // Scrolls at once to the row of the piece (serial 0: the first row) and gives its slot; none
    // when the list is empty, lacks the piece or has not built its row.
    platform::RectTransform* JumpTo(int64_t serial) {
        const auto found = std::find_if(_listViewDatas.begin(), _listViewDatas.end(),
                                        [serial](const ItemRef& item) { return item && (serial == 0 || item->Serial == serial); });
        if (found == _listViewDatas.end() || !_scroller) return nullptr;
        _scroller->JumpToDataIndex(static_cast<int>(found - _listViewDatas.begin()) / kRowWidth);
        const auto* slot = slots_.Find((*found)->Serial);
        Common::ItemSlotElement* element = slot ? slot->Get() : nullptr;
        return element ? element->Owner().template GetComponent<platform::RectTransform>() : nullptr;
    }

    void OnSelectSlot(const ItemRef& item) {
        if (!item || !slots_.Find(item->Serial)) return;
        _fadeIn = false;
        if (onClickAdd_) onClickAdd_(item);
    }

    // The entries shown, padding (none) included.
    const std::vector<ItemRef>& Entries() const { return _listViewDatas; }
    bool ShowsNonePanel() const { return _nonePanel && _nonePanel->Owner().ActiveSelf(); }

    int GetNumberOfCells(platform::VirtualList&) override {
        return static_cast<int>((_listViewDatas.size() + kRowWidth - 1) / kRowWidth);
    }
    float GetCellViewSize(platform::VirtualList&, int) override { return _cellSize; }
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int) override {
        const Common::EquipmentSlotRowElement* rowTemplate = _rowTemplate.Get();
        if (!rowTemplate) return nullptr;
        auto* row = dynamic_cast<Common::EquipmentSlotRowElement*>(scroller.GetCellView(*rowTemplate));
        if (!row) return nullptr;
        row->Owner().SetActive(true);
        row->Owner().SetName(std::to_string(dataIndex));
        const size_t first = static_cast<size_t>(dataIndex) * kRowWidth;
        const size_t last = std::min(first + kRowWidth, _listViewDatas.size());
        std::vector<ItemRef> entries(_listViewDatas.begin() + static_cast<std::ptrdiff_t>(first),
                                     _listViewDatas.begin() + static_cast<std::ptrdiff_t>(last));
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i]) continue;
            if (Common::ItemSlotElement* slot = row->GetElement(i)) slots_.Set(entries[i]->Serial, platform::Ref<Common::ItemSlotElement>(slot));
        }
        row->SetData(entries, _fadeIn, [this](const ItemRef& item) { OnSelectSlot(item); }, true, true);
        if (auto* rect = row->Owner().template GetComponent<platform::RectTransform>()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        if (_fadeIn) _sequence.Append(row->GetSequence());
        return row;
    }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("DefaultCellCount", &GearRankUpListView::DefaultCellCount)
            .Reference("_scroller", &GearRankUpListView::_scroller, platform::Need::Required)
            .Reference("_rowTemplate", &GearRankUpListView::_rowTemplate, platform::Need::Required)
            .Reference("_nonePanel", &GearRankUpListView::_nonePanel);
    }

    int DefaultCellCount = kDefaultCellCount;

protected:
    void Awake() override {
        if (_scroller) {
            _scroller->SetDataSource(this);
            _scroller->onScrollingChanged.AddListener([this](bool) { _fadeIn = false; });
        }
        if (const Common::EquipmentSlotRowElement* row = _rowTemplate.Get()) {
            const auto* rect = row->Owner().template GetComponent<platform::RectTransform>();
            _cellSize = rect ? rect->Size().y : 0;
        }
    }
    void OnDestroy() override {
        if (_scroller) _scroller->SetDataSource(nullptr);
    }

private:
    platform::RectTransform* Content() const { return _scroller ? _scroller->Container() : nullptr; }

    std::vector<ItemRef> _listViewDatas;
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<Common::EquipmentSlotRowElement> _rowTemplate;
    platform::Ref<QvText> _nonePanel;
    // Kept for the popup's life, in the order serials were first shown.
    InsertionOrderedMap<int64_t, platform::Ref<Common::ItemSlotElement>> slots_;
    bool _fadeIn = false;
    float _cellSize = 0;
    platform::Sequence _sequence;
    OnClickAdd onClickAdd_;
};

}  // namespace QARVO::Lobby::Gear

namespace QARVO::Lobby::Equipments {
class EquipmentRankUpListView : public Gear::GearRankUpListView<Gear::PartsKind> {};
class RuneRankUpListView : public Gear::GearRankUpListView<Gear::RuneKind> {};
class RelicRankUpListView : public Gear::GearRankUpListView<Gear::RelicKind> {};
}  // namespace QARVO::Lobby::Equipments
