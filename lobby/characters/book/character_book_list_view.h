/*
 * Declares a book page that is both a list view and the data source of its virtual list. The
 * records sit in one flat vector, and rows are cut from it by index when the list asks for them. A
 * separate map leads from a character's id back to the slot that drew it, which is how a tap finds
 * the place the panel starts from.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "lobby/characters/book/abstract_book_list_view.h"
#include "lobby/characters/book/character_book_info_panel.h"
#include "lobby/characters/book/character_book_slot_row_element.h"
#include "platform/tween/sequence.h"
#include "platform/ui/virtual_list.h"

namespace QARVO::Lobby::Book {

// Every character of the design data, five a row in load order, owned or not. A tap flies the
// character into the detail panel, which replaces the grid until it is closed.
class CharacterBookListView : public AbstractBookListView {
public:
    static constexpr int kCellsPerRow = 5;
    static constexpr float kDefaultFadeInTime = 0.2f;

    void Init() override;
    bool Close() override;
    // Redraws the detail panel's tabs for the character last opened.
    void Refresh() override;
    void SetData();
    void RefreshView();
    // True shows the grid and hides the panel, false does the reverse; going through here keeps
    // the two from being shown together.
    void ActiveScrollView(bool v);
    void OnSelectSlot(const CharacterData& character);
    void OnCloseInfo();

    int GetNumberOfCells(platform::VirtualList&) override;
    float GetCellViewSize(platform::VirtualList&, int) override { return _cellSize; }
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int cellIndex) override;

    const std::vector<const CharacterData*>& Entries() const { return _listViewDatas; }
    // Null for a character that no row has been filled with yet, or whose slot no longer exists.
    CharacterBookSlotElement* SlotOf(const std::string& characterId) const;
    CharacterBookInfoPanel* InfoPanel() const { return _characterBookInfoPanel.Get(); }
    bool IsInfoOpen() const;
    platform::VirtualList* Scroller() const { return _scroller.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The base class declares its own fields first, so they are not lost when this class adds
        // to them.
        AbstractBookListView::DeclareFields(fields);
        fields.Reference("_scroller", &CharacterBookListView::_scroller, platform::Need::Required)
            .Reference("_rowTemplate", &CharacterBookListView::_rowTemplate, platform::Need::Required)
            .Reference("_grScrollView", &CharacterBookListView::_grScrollView, platform::Need::Required)
            .Reference("_characterBookInfoPanel", &CharacterBookListView::_characterBookInfoPanel, platform::Need::Required)
            .Value("_fadeInTime", &CharacterBookListView::_fadeInTime);
    }

protected:
    void OnDestroy() override;

private:
    // Pointers to records held by StaticInfo, not owned here. Entry 7 belongs to row 7 / 5 = 1,
    // slot 7 % 5 = 2.
    std::vector<const CharacterData*> _listViewDatas;
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<CharacterBookSlotRowElement> _rowTemplate;
    platform::Ref<platform::SceneObject> _grScrollView;
    platform::Ref<CharacterBookInfoPanel> _characterBookInfoPanel;
    // Written by GetCellView as rows are filled, and keyed by character id.
    std::map<std::string, platform::Ref<CharacterBookSlotElement>> _characterSlots;
    float _cellSize = 0;
    // Collects the fade of each row filled since the last RefreshView, so the rows appear in turn.
    platform::Sequence _sequence;
    float _fadeInTime = kDefaultFadeInTime;
};

}  // namespace QARVO::Lobby::Book
