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
#include "lobby/shell/common/equipment_slot_row_element.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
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

// The player's gear of one kind as a scrolling grid of five slots a row, padded with empty slots,
// with one selected piece. Taps go to the owner as (show, piece): a tap on the selected piece asks
// to hide its detail, a tap on another selects it and asks to show it. The list is rebuilt from the
// player cache on every SetData. Main thread only.
template <class Kind>
class GearListView : public platform::Component, public platform::IVirtualListDataSource {
public:
    using Item = typename Kind::Item;
    using ItemRef = std::shared_ptr<Item>;
    using Filter = typename Kind::Filter;
    using OnClickShowInfo = std::function<void(bool show, const ItemRef& item)>;

    static constexpr int kRowWidth = 5;
    static constexpr int kDefaultCellCount = 30;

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
        _listViewDatas = GetItems(showEquipped, viewCharacter, filter);
        if (QvText* none = _nonePanel.Get()) none->SetLocale(Kind::kNoneText);
        const bool empty = _listViewDatas.empty();
        if (_nonePanel) _nonePanel->Owner().SetActive(empty);
        if (platform::RectTransform* content = Content()) content->Owner().SetActive(!empty);
        if (empty) return;
        while (_listViewDatas.size() < static_cast<size_t>(std::max(DefaultCellCount, 0))) _listViewDatas.push_back(nullptr);
        _fadeIn = fadeIn;
        Refresh();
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
        return _listViewDatas.empty() || !_listViewDatas.front() ? nullptr : SlotOf(_listViewDatas.front()->Serial);
    }
    // Scrolls at once to the row of the piece (serial 0: the first piece) and gives its slot; none
    // when the list is empty, lacks the piece or has not built its row.
    platform::RectTransform* JumpTo(int64_t serial) {
        const auto found = std::find_if(_listViewDatas.begin(), _listViewDatas.end(),
                                        [serial](const ItemRef& item) { return item && (serial == 0 || item->Serial == serial); });
        if (found == _listViewDatas.end() || !_scroller) return nullptr;
        _scroller->JumpToDataIndex(static_cast<int>(found - _listViewDatas.begin()) / kRowWidth);
        Common::ItemSlotElement* slot = SlotOf((*found)->Serial);
        return slot ? slot->Owner().GetComponent<platform::RectTransform>() : nullptr;
    }

    // The entries shown, padding (none) included.
    const std::vector<ItemRef>& Entries() const { return _listViewDatas; }
    bool ShowsNonePanel() const { return _nonePanel && _nonePanel->Owner().ActiveSelf(); }
    bool IsFadingIn() const { return _fadeIn; }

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
            if (Common::ItemSlotElement* slot = row->GetElement(i)) slots_[entries[i]->Serial] = platform::Ref<Common::ItemSlotElement>(slot);
        }
        row->SetData(entries, _fadeIn, [this](const ItemRef& item) { OnSelectSlot(item); }, true, false);
        if (auto* rect = row->Owner().template GetComponent<platform::RectTransform>()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        if (_fadeIn) _sequence.Append(row->GetSequence());
        return row;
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
            _fadeIn = false;
            if (onClickShowInfo_) onClickShowInfo_(true, item);
        }
        // Picking any other part ends the parts tutorial's list step.
        if constexpr (std::is_same_v<Kind, PartsKind>) TutorialManager::ClearSubStep(SubTutorialStepType::EquipParts_PartsSlot, true);
    }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("DefaultCellCount", &GearListView::DefaultCellCount)
            .Reference("_scroller", &GearListView::_scroller, platform::Need::Required)
            .Reference("_rowTemplate", &GearListView::_rowTemplate, platform::Need::Required)
            .Reference("_nonePanel", &GearListView::_nonePanel);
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

    void Refresh() {
        _sequence.Complete();
        _sequence = platform::NewSequence();
        if (!_scroller) return;
        _scroller->ReloadData(_scroller->NormalizedScrollPosition());
    }

    Common::ItemSlotElement* SlotOf(int64_t serial) const {
        if (serial == 0) return nullptr;
        const auto found = slots_.find(serial);
        return found == slots_.end() ? nullptr : found->second.Get();
    }

    std::vector<ItemRef> _listViewDatas;
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<Common::EquipmentSlotRowElement> _rowTemplate;
    platform::Ref<QvText> _nonePanel;
    std::map<int64_t, platform::Ref<Common::ItemSlotElement>> slots_;
    int64_t _selectedSerial = 0;
    bool _fadeIn = false;
    float _cellSize = 0;
    platform::Sequence _sequence;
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
