#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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

namespace QARVO::Lobby::Common {

// A scrolling grid of five slots a row over a list of entries, padded with empty slots (null
// entries) up to DefaultCellCount, with a none panel in its place when there is nothing to list. Rows
// can fade in one after another until the player scrolls or taps. A list fills its rows and keeps
// their slots; this keeps the entries, the rows and the fade. Main thread only.
template <class Entry>
class SlotGridListView : public platform::Component, public platform::IVirtualListDataSource {
public:
    using EntryRef = std::shared_ptr<Entry>;

    static constexpr int kRowWidth = 5;
    static constexpr int kDefaultCellCount = 30;

    // Whether listing new entries leaves the scroll position or goes back to the top.
    enum class Scroll { Keep, ToTop };

    // The entries shown, padding (none) included.
    const std::vector<EntryRef>& Entries() const { return _listViewDatas; }
    bool ShowsNonePanel() const { return _nonePanel && _nonePanel->Owner().ActiveSelf(); }
    bool IsFadingIn() const { return _fadeIn; }

    int GetNumberOfCells(platform::VirtualList&) override {
        return static_cast<int>((_listViewDatas.size() + kRowWidth - 1) / kRowWidth);
    }
    float GetCellViewSize(platform::VirtualList&, int) override { return _cellSize; }
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int) override {
        const EquipmentSlotRowElement* rowTemplate = _rowTemplate.Get();
        if (!rowTemplate) return nullptr;
        auto* row = dynamic_cast<EquipmentSlotRowElement*>(scroller.GetCellView(*rowTemplate));
        if (!row) return nullptr;
        row->Owner().SetActive(true);
        row->Owner().SetName(std::to_string(dataIndex));
        const size_t first = static_cast<size_t>(dataIndex) * kRowWidth;
        const size_t last = std::min(first + kRowWidth, _listViewDatas.size());
        std::vector<EntryRef> entries(_listViewDatas.begin() + static_cast<std::ptrdiff_t>(first),
                                      _listViewDatas.begin() + static_cast<std::ptrdiff_t>(last));
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i]) continue;
            if (ItemSlotElement* slot = row->GetElement(i)) KeepSlot(entries[i], *slot);
        }
        FillRow(*row, entries);
        if (auto* rect = row->Owner().template GetComponent<platform::RectTransform>()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        if (_fadeIn) _sequence.Append(row->GetSequence());
        return row;
    }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("DefaultCellCount", &SlotGridListView::DefaultCellCount)
            .Reference("_scroller", &SlotGridListView::_scroller, platform::Need::Required)
            .Reference("_rowTemplate", &SlotGridListView::_rowTemplate, platform::Need::Required)
            .Reference("_nonePanel", &SlotGridListView::_nonePanel);
    }

    int DefaultCellCount = kDefaultCellCount;

protected:
    // Remembers the slot that shows a (non-null) entry, before its row is filled.
    virtual void KeepSlot(const EntryRef& entry, ItemSlotElement& slot) = 0;
    // Fills a row with its entries, padding included; the row fades in while IsFadingIn().
    virtual void FillRow(EquipmentSlotRowElement& row, const std::vector<EntryRef>& entries) = 0;

    void Awake() override {
        if (_scroller) {
            _scroller->SetDataSource(this);
            _scroller->onScrollingChanged.AddListener([this](bool) { _fadeIn = false; });
        }
        if (const EquipmentSlotRowElement* row = _rowTemplate.Get()) {
            const auto* rect = row->Owner().template GetComponent<platform::RectTransform>();
            _cellSize = rect ? rect->Size().y : 0;
        }
    }
    void OnDestroy() override {
        if (_scroller) _scroller->SetDataSource(nullptr);
    }

    // Lists the entries, padded, to fade in or not; false, showing the none panel instead, when there
    // are none. The caller reloads the rows.
    bool ShowEntries(std::vector<EntryRef> entries, bool fadeIn, Scroll scroll) {
        _listViewDatas = std::move(entries);
        const bool empty = _listViewDatas.empty();
        if (_nonePanel) _nonePanel->Owner().SetActive(empty);
        if (platform::RectTransform* content = _scroller ? _scroller->Container() : nullptr) content->Owner().SetActive(!empty);
        if (scroll == Scroll::ToTop && _scroller) _scroller->SetScrollPosition(0);
        if (empty) return false;
        while (_listViewDatas.size() < static_cast<size_t>(std::max(DefaultCellCount, 0))) _listViewDatas.push_back(nullptr);
        _fadeIn = fadeIn;
        return true;
    }
    // Ends the fade of the rows shown so far and builds the visible rows again where the list stands.
    void ReloadRows() {
        _sequence.Complete();
        _sequence = platform::NewSequence();
        if (!_scroller) return;
        _scroller->ReloadData(_scroller->NormalizedScrollPosition());
    }
    void StopFadeIn() { _fadeIn = false; }
    // Scrolls at once to the row of the first entry that matches and gives that entry; none when no
    // entry matches or there is no scroller.
    template <class Match>
    const EntryRef* JumpToFirst(Match match) {
        const auto found = std::find_if(_listViewDatas.begin(), _listViewDatas.end(), match);
        if (found == _listViewDatas.end() || !_scroller) return nullptr;
        _scroller->JumpToDataIndex(static_cast<int>(found - _listViewDatas.begin()) / kRowWidth);
        return &*found;
    }

    platform::VirtualList* Scroller() const { return _scroller.Get(); }
    QvText* NonePanel() const { return _nonePanel.Get(); }

private:
    std::vector<EntryRef> _listViewDatas;
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<EquipmentSlotRowElement> _rowTemplate;
    platform::Ref<QvText> _nonePanel;
    bool _fadeIn = false;
    float _cellSize = 0;
    platform::Sequence _sequence;
};

}  // namespace QARVO::Lobby::Common
