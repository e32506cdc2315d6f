/*
 * Runs the monster page of the book: a recycled grid of records, and a panel that takes its place
 * on a tap. Init connects the virtual list and loads the records, after which the list calls back
 * for rows as it needs them. Filling a row also records the slot of each monster, and OnSelectSlot
 * looks the tapped one up there to start the panel's flight. Closing, by the panel's button or by
 * Close, ends in ActiveScrollView(true).
 */
#include "lobby/characters/book/monster_book_list_view.h"

#include <algorithm>

#include "data/store/static_info.h"
#include "platform/ui/rect_transform.h"

namespace QARVO::Lobby::Book {

void MonsterBookListView::Init() {
    if (platform::VirtualList* scroller = _scroller.Get()) scroller->SetDataSource(this);
    const MonsterBookSlotRowElement* row = _rowTemplate.Get();
    const auto* rect = row ? row->Owner().GetComponent<platform::RectTransform>() : nullptr;
    // The height has to be known before SetData reloads the list, which reads it through
    // GetCellViewSize.
    _cellSize = rect ? rect->Size().y : 0;
    Owner().SetActive(true);
    SetData();
}

void MonsterBookListView::OnDestroy() {
    // Unhooks the view from the list, which would otherwise keep a pointer to a destroyed source.
    if (platform::VirtualList* scroller = _scroller.Get()) scroller->SetDataSource(nullptr);
}

void MonsterBookListView::SetData() {
    _listViewDatas.clear();
    // Rebuilt from scratch, so calling SetData again does not add the monsters twice.
    for (const ::MonsterData* record : StaticInfo::Instance().Monsters().Values()) _listViewDatas.push_back(record);
    platform::VirtualList* scroller = _scroller.Get();
    platform::RectTransform* content = scroller ? scroller->Container() : nullptr;
    if (content) content->Owner().SetActive(!_listViewDatas.empty());
    if (_listViewDatas.empty()) return;
    RefreshView();
}

void MonsterBookListView::RefreshView() {
    if (platform::VirtualList* scroller = _scroller.Get()) {
        // The reload is given the present scroll position, so returning to the grid does not jump
        // to the top.
        scroller->ReloadData(scroller->NormalizedScrollPosition());
        scroller->RefreshActiveCellViews();
    }
    ActiveScrollView(true);
}

void MonsterBookListView::ActiveScrollView(bool v) {
    if (platform::SceneObject* grid = _grScrollView.Get()) grid->SetActive(v);
    // The panel is given the opposite state, and IsInfoOpen relies on that instead of a flag of
    // its own.
    if (MonsterBookInfoPanel* panel = _monsterBookInfoPanel.Get()) panel->Owner().SetActive(!v);
}

int MonsterBookListView::GetNumberOfCells(platform::VirtualList&) {
    // Adding 6 before dividing by 7 rounds up: 15 monsters give 21 / 7 = 3 rows, 14 give 20 / 7 =
    // 2.
    return static_cast<int>((_listViewDatas.size() + NUM_OF_CELLS_PER_ROW - 1) / NUM_OF_CELLS_PER_ROW);
}

platform::VirtualListCell* MonsterBookListView::GetCellView(platform::VirtualList& scroller, int dataIndex, int) {
    const MonsterBookSlotRowElement* rowTemplate = _rowTemplate.Get();
    if (!rowTemplate || dataIndex < 0) return nullptr;
    auto* row = dynamic_cast<MonsterBookSlotRowElement*>(scroller.GetCellView(*rowTemplate));
    if (!row) return nullptr;
    row->Owner().SetActive(true);
    row->Owner().SetName(std::to_string(dataIndex));
    const size_t first = static_cast<size_t>(dataIndex) * NUM_OF_CELLS_PER_ROW;
    // Cuts the last row short: with 15 monsters, row 2 runs from 14 to min(21, 15) = 15 and holds
    // one.
    const size_t last = std::min(first + NUM_OF_CELLS_PER_ROW, _listViewDatas.size());
    std::vector<const ::MonsterData*> monsters;
    for (size_t i = first; i < last; ++i) {
        const ::MonsterData* monster = _listViewDatas[i];
        monsters.push_back(monster);
        // first is a multiple of 7, so the remainder is the position within the row: entry 14 goes
        // to slot 0.
        Modes::MonsterElement* slot = row->GetElement(i % NUM_OF_CELLS_PER_ROW);
        if (monster && slot) _characterSlots[monster->Id.value_or("")] = platform::Ref<Modes::MonsterElement>(slot);
    }
    // The callback captures this view, so the view must outlive the clicks of the rows it filled.
    row->SetData(monsters, [this](const ::MonsterData& monster) { OnSelectSlot(monster); });
    return row;
}

Modes::MonsterElement* MonsterBookListView::SlotOf(const std::string& monsterId) const {
    const auto found = _characterSlots.find(monsterId);
    return found == _characterSlots.end() ? nullptr : found->second.Get();
}

void MonsterBookListView::OnSelectSlot(const ::MonsterData& monster) {
    Modes::MonsterElement* slot = SlotOf(monster.Id.value_or(""));
    MonsterBookInfoPanel* panel = _monsterBookInfoPanel.Get();
    // Checked before anything is switched, so the grid stays up when there is no slot to fly from
    // or no panel to show.
    if (!slot || !panel) return;
    ActiveScrollView(false);
    panel->SetData(monster, slot->Owner().GetComponent<platform::RectTransform>(), [this] { OnCloseInfo(); });
}

void MonsterBookListView::OnCloseInfo() { ActiveScrollView(true); }

bool MonsterBookListView::IsInfoOpen() const {
    const MonsterBookInfoPanel* panel = _monsterBookInfoPanel.Get();
    return panel && panel->Owner().ActiveSelf();
}

bool MonsterBookListView::Close() {
    // Only a call that finds the panel closed gives true; otherwise the call is spent on returning
    // to the grid.
    if (!IsInfoOpen()) return true;
    ActiveScrollView(true);
    return false;
}

}  // namespace QARVO::Lobby::Book
