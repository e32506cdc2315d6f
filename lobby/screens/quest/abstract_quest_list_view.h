/*
 * Keeps quest rows in step with progress events and serves them to a virtual list. Awake connects
 * the list, measures the cell template and registers for events; OnDestroy ends the registration.
 * A progress event updates the stored rows first and reloads the list only if a row changed state.
 * The list then calls GetCellView, which fills a reused cell from the row at that index. _fadeIn
 * decides whether such a cell plays its entrance.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/params/reward_params.h"
#include "lobby/screens/quest/abstract_quest_cell_view.h"
#include "lobby/screens/quest/quest_data.h"
#include "platform/scene/frame_routine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/virtual_list.h"
#include "platform/ui/virtual_list_data_source.h"
#include "ui/popup/base_ui.h"

namespace QARVO::Lobby::Quest {

// The rows of a quest-like list served to a virtualised list, kept current when progress counters
// change: a changed counter updates the first row on its key, and when some row's state changed the
// rows are sorted again (state ascending, then display order descending) and the list reloads at its
// start without entrances. Each concrete list builds its rows in its own Init.
template <class T>
class AbstractQuestListView : public UI::BaseUI, public platform::IVirtualListDataSource {
public:
    using Row = QuestData<T>;
    static constexpr float kDefaultFadeInTime = 0.2f;
    static constexpr double kFadeInPauseSeconds = 1;

    const std::vector<Row>& ListViewDatas() const { return _listViewDatas; }
    bool FadeIn() const { return _fadeIn; }

    // Turns the entrances off (or on); they are back on a second after each call.
    void SetFadeIn(bool fadeIn) {
        _fadeIn = fadeIn;
        // The flag changes at once and the routine sets it back to true later, so callers never
        // have to restore it themselves.
        StartRoutine([this]() -> platform::FrameRoutine { return AutoStartFadeIn(); });
    }

    void OnProgressChange(const std::shared_ptr<QARVO::EventDisp::OnProgressChangedParam>& param) {
        if (!param) return;
        bool changed = false;
        for (const std::string& key : param->ChangedProcessKey) {
            auto row = std::find_if(_listViewDatas.begin(), _listViewDatas.end(), [&](const Row& r) { return r.ProgressKey() == key; });
            // A counter that belongs to no row in this list is skipped.
            if (row == _listViewDatas.end()) continue;
            const QuestCondition before = row->QuestCondition;
            // The value is stored before the condition is worked out, because the condition is
            // derived from it.
            row->ProgressValue = ProgressValueOf(key);
            row->QuestCondition = MissionHelper::GetCondition(*row->Info, row->ProgressValue);
            // Accumulates over all the keys, so one row changing state is enough and a later
            // unchanged row does not cancel it.
            changed |= row->QuestCondition != before;
        }
        // Progress within the same state is stored in the row but neither sorts nor reloads the
        // list.
        if (!changed) return;
        // Has to come before Reload, since GetCellView reads the flag for each cell it fills.
        SetFadeIn(false);
        // As (state, order), the rows (1, 5), (0, 2), (0, 9) become (0, 9), (0, 2), (1, 5). Rows
        // equal in both keep their relative order.
        std::stable_sort(_listViewDatas.begin(), _listViewDatas.end(), [](const Row& a, const Row& b) {
            if (a.QuestCondition != b.QuestCondition) return a.QuestCondition < b.QuestCondition;
            return a.DisplayOrder > b.DisplayOrder;
        });
        Reload();
    }

    int GetNumberOfCells(platform::VirtualList&) override { return static_cast<int>(_listViewDatas.size()); }
    float GetCellViewSize(platform::VirtualList&, int) override { return _cellSize; }
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int) override {
        const AbstractQuestCellView<T>* cellTemplate = CellTemplate();
        // A missing template or an index outside the rows yields no cell.
        if (!cellTemplate || dataIndex < 0 || static_cast<size_t>(dataIndex) >= _listViewDatas.size()) return nullptr;
        auto* cell = dynamic_cast<AbstractQuestCellView<T>*>(scroller.GetCellView(*cellTemplate));
        if (!cell) return nullptr;
        cell->Owner().SetActive(true);
        cell->Owner().SetName("AbstractQuestCellView_" + std::to_string(dataIndex));
        // The width is set on each request, so a reused cell follows the content's current width.
        if (platform::ScrollRect* scroll = scroller.GetScrollRect(); scroll && scroll->Content()) cell->Init(scroll->Content()->Owner());
        // The returned sequence is not chained to anything, so the entrances of several cells are
        // independent of one another.
        cell->SetData(_listViewDatas[static_cast<size_t>(dataIndex)], _fadeIn, _fadeInTime);
        return cell;
    }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        // One handler list per row type T, built on first use and shared by its instances; the
        // handler reaches the instance through self.
        static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList().On(
            QARVO::EventDisp::EventDpType::OnProgressChanged,
            [](AbstractQuestListView& self, std::shared_ptr<QARVO::EventDisp::OnProgressChangedParam> param) { self.OnProgressChange(param); });
        return handlers;
    }

    template <class Self>
    static void DeclareListFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_scroller", &AbstractQuestListView::_scroller, platform::Need::Required)
            .Value("_fadeInTime", &AbstractQuestListView::_fadeInTime);
    }

protected:
    // May return null: the cell size is then 0 and GetCellView returns no cells.
    virtual const AbstractQuestCellView<T>* CellTemplate() const = 0;

    // A concrete list that overrides this must still call it, or it gets no data source, no cell
    // size and no progress events.
    void Awake() override {
        if (platform::VirtualList* scroller = _scroller.Get()) scroller->SetDataSource(this);
        const AbstractQuestCellView<T>* cell = CellTemplate();
        const auto* rect = cell ? cell->Owner().template GetComponent<platform::RectTransform>() : nullptr;
        // The template's height is used because the rows run vertically; their width comes from
        // the content instead.
        _cellSize = rect ? rect->Size().y : 0;
        QARVO::EventDisp::EventDispatcher::Instance().Register(*this);
    }
    // Pairs with the registration in Awake, and an override must call it too, so that the
    // dispatcher does not keep a destroyed list.
    void OnDestroy() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    // The list shown again from its start.
    void Reload() {
        if (platform::VirtualList* scroller = _scroller.Get()) scroller->ReloadData(0);
    }

    // The order here is the order on screen, as the list's data index points straight into this
    // vector.
    std::vector<Row> _listViewDatas;
    platform::Ref<platform::VirtualList> _scroller;
    float _cellSize = 0;
    float _fadeInTime = kDefaultFadeInTime;
    // Starts on, so the first cells shown play their entrance.
    bool _fadeIn = true;

private:
    platform::FrameRoutine AutoStartFadeIn() {
        co_yield platform::WaitSeconds{kFadeInPauseSeconds};
        _fadeIn = true;
    }
};

}  // namespace QARVO::Lobby::Quest
