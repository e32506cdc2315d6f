/*
 * Fills a recycled grid with character records and swaps it for a detail panel on a tap. Init
 * registers the view as the virtual list's data source, then loads the records; the reload leads
 * the list to ask back for the row count, row height and row views. GetCellView fills a row and
 * notes which slot shows which character, and OnSelectSlot uses that note to give the panel its
 * starting rectangle. Grid and panel are switched together by ActiveScrollView, so the open state
 * is read from the panel itself.
 */
#include "lobby/characters/book/character_book_list_view.h"

#include <algorithm>

#include "data/store/static_info.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace QARVO::Lobby::Book {

void CharacterBookListView::Init() {
    if (platform::VirtualList* scroller = _scroller.Get()) scroller->SetDataSource(this);
    const CharacterBookSlotRowElement* row = _rowTemplate.Get();
    const auto* rect = row ? row->Owner().GetComponent<platform::RectTransform>() : nullptr;
    // Measured before SetData, because the reload needs the row height through GetCellViewSize; it
    // is 0 when the template or its rectangle is absent.
    _cellSize = rect ? rect->Size().y : 0;
    SetData();
}

void CharacterBookListView::OnDestroy() {
    // The list was given a pointer to this view, so it must be cleared before the view is gone.
    if (platform::VirtualList* scroller = _scroller.Get()) scroller->SetDataSource(nullptr);
}

void CharacterBookListView::SetData() {
    _listViewDatas.clear();
    for (const CharacterData* record : StaticInfo::Instance().Characters().Values()) _listViewDatas.push_back(record);
    platform::VirtualList* scroller = _scroller.Get();
    platform::RectTransform* content = scroller ? scroller->Container() : nullptr;
    if (content) content->Owner().SetActive(!_listViewDatas.empty());
    // With no records the content stays hidden and grid and panel are left as they were.
    if (_listViewDatas.empty()) return;
    RefreshView();
}

void CharacterBookListView::RefreshView() {
    // A running fade is completed before its handle is replaced; rows filled from here on append
    // to the new sequence.
    if (_sequence.IsActive()) _sequence.Complete(true);
    _sequence = platform::NewSequence();
    if (platform::VirtualList* scroller = _scroller.Get()) {
        // Handing the current position back keeps the player's place in the grid.
        scroller->ReloadData(scroller->NormalizedScrollPosition());
        scroller->RefreshActiveCellViews();
    }
    ActiveScrollView(true);
}

void CharacterBookListView::ActiveScrollView(bool v) {
    if (platform::SceneObject* grid = _grScrollView.Get()) grid->SetActive(v);
    if (CharacterBookInfoPanel* panel = _characterBookInfoPanel.Get()) panel->Owner().SetActive(!v);
}

int CharacterBookListView::GetNumberOfCells(platform::VirtualList&) {
    // Rounds up so that a part-filled last row counts: 11 characters give (11 + 4) / 5 = 3 rows,
    // 10 give 2, none give 0.
    return static_cast<int>((_listViewDatas.size() + kCellsPerRow - 1) / kCellsPerRow);
}

platform::VirtualListCell* CharacterBookListView::GetCellView(platform::VirtualList& scroller, int dataIndex, int) {
    const CharacterBookSlotRowElement* rowTemplate = _rowTemplate.Get();
    if (!rowTemplate || dataIndex < 0) return nullptr;
    auto* row = dynamic_cast<CharacterBookSlotRowElement*>(scroller.GetCellView(*rowTemplate));
    if (!row) return nullptr;
    row->Owner().SetActive(true);
    row->Owner().SetName(std::to_string(dataIndex));
    // With 12 characters, row 2 has first = 10 and last = min(15, 12) = 12, so it gets two
    // characters, in slots 0 and 1.
    const size_t first = static_cast<size_t>(dataIndex) * kCellsPerRow;
    const size_t last = std::min(first + kCellsPerRow, _listViewDatas.size());
    std::vector<const CharacterData*> characters;
    for (size_t i = first; i < last; ++i) {
        const CharacterData* character = _listViewDatas[i];
        characters.push_back(character);
        CharacterBookSlotElement* slot = row->GetElement(i % kCellsPerRow);
        // The list reuses rows, so each fill points the character's id at the slot that shows it
        // now.
        if (character && slot) _characterSlots[character->Id.value_or("")] = platform::Ref<CharacterBookSlotElement>(slot);
    }
    const platform::Sequence rowSequence =
        row->SetData(characters, [this](const CharacterData& character) { OnSelectSlot(character); }, _fadeInTime);
    _sequence.Append(rowSequence);
    return row;
}

CharacterBookSlotElement* CharacterBookListView::SlotOf(const std::string& characterId) const {
    const auto found = _characterSlots.find(characterId);
    return found == _characterSlots.end() ? nullptr : found->second.Get();
}

void CharacterBookListView::OnSelectSlot(const CharacterData& character) {
    CharacterBookSlotElement* slot = SlotOf(character.Id.value_or(""));
    CharacterBookInfoPanel* panel = _characterBookInfoPanel.Get();
    if (!slot || !panel) return;
    ActiveScrollView(false);
    panel->SetData(character, slot->Owner().GetComponent<platform::RectTransform>(), [this] { OnCloseInfo(); });
}

void CharacterBookListView::OnCloseInfo() { ActiveScrollView(true); }

bool CharacterBookListView::IsInfoOpen() const {
    const CharacterBookInfoPanel* panel = _characterBookInfoPanel.Get();
    return panel && panel->Owner().ActiveSelf();
}

bool CharacterBookListView::Close() {
    // True means nothing was left to close inside the view; an open panel is closed instead and
    // gives false, so the next call gives true.
    if (!IsInfoOpen()) return true;
    ActiveScrollView(true);
    return false;
}

void CharacterBookListView::Refresh() {
    if (CharacterBookInfoPanel* panel = _characterBookInfoPanel.Get()) panel->RefreshData();
}

}  // namespace QARVO::Lobby::Book
