/*
 * Declares the monster page of the book, which feeds its virtual list from a flat vector of
 * records. The list asks for rows by index, and the view turns each index into a run of seven
 * entries. Rows are filled without an entry animation, so no sequence or fade time is kept here.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "lobby/characters/book/abstract_book_list_view.h"
#include "lobby/characters/book/monster_book_info_panel.h"
#include "lobby/characters/book/monster_book_slot_row_element.h"
#include "platform/ui/virtual_list.h"

namespace QARVO::Lobby::Book {

// Every monster of the design data, seven a row in load order. A tap flies the monster into the
// monster panel, which replaces the grid until it is closed.
class MonsterBookListView : public AbstractBookListView {
public:
    // Used for the row count, the range of a row and the slot within it; the row template needs as
    // many slots, or the monsters beyond them are not drawn.
    static constexpr int NUM_OF_CELLS_PER_ROW = 7;

    void Init() override;
    bool Close() override;
    void SetData();
    void RefreshView();
    void ActiveScrollView(bool v);
    void OnSelectSlot(const ::MonsterData& monster);
    void OnCloseInfo();

    int GetNumberOfCells(platform::VirtualList&) override;
    float GetCellViewSize(platform::VirtualList&, int) override { return _cellSize; }
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int cellIndex) override;

    const std::vector<const ::MonsterData*>& Entries() const { return _listViewDatas; }
    // Finds a slot only for monsters that a row has been filled with; gives null otherwise.
    Modes::MonsterElement* SlotOf(const std::string& monsterId) const;
    MonsterBookInfoPanel* InfoPanel() const { return _monsterBookInfoPanel.Get(); }
    bool IsInfoOpen() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractBookListView::DeclareFields(fields);
        fields.Reference("_scroller", &MonsterBookListView::_scroller, platform::Need::Required)
            .Reference("_rowTemplate", &MonsterBookListView::_rowTemplate, platform::Need::Required)
            .Reference("_grScrollView", &MonsterBookListView::_grScrollView, platform::Need::Required)
            .Reference("_monsterBookInfoPanel", &MonsterBookListView::_monsterBookInfoPanel, platform::Need::Required);
    }

protected:
    void OnDestroy() override;

private:
    // Borrowed from StaticInfo and never freed here; the order of the vector is the order on
    // screen.
    std::vector<const ::MonsterData*> _listViewDatas;
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<MonsterBookSlotRowElement> _rowTemplate;
    platform::Ref<platform::SceneObject> _grScrollView;
    platform::Ref<MonsterBookInfoPanel> _monsterBookInfoPanel;
    // Keyed by monster id, despite the name, and updated whenever a row is filled.
    std::map<std::string, platform::Ref<Modes::MonsterElement>> _characterSlots;
    float _cellSize = 0;
};

}  // namespace QARVO::Lobby::Book
