/*
 * Provides the row and the list that leaderboards are built from, as templates over the entry
 * type. The list copies its entries, works out the player's place, fills the pinned row and acts
 * as data source for the virtual list, which asks for cells as it needs them. A routine then jumps
 * to a row and clicks it. A click travels through one static event, from which rows update their
 * marks and other listeners can take the entry. Derived lists supply the heading, the score and
 * the player's own entry.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/extensions/number_text.h"
#include "platform/scene/frame_routine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/virtual_list.h"
#include "platform/ui/virtual_list_cell.h"
#include "platform/ui/virtual_list_data_source.h"
#include "player/my_info/my_info.h"
#include "ui/popup/base_ui.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Social {

// A row of a leaderboard: medals for places 1 to 3, the place above that, the nickname and the score.
// Every enabled row of one entry kind hears one shared click event and shows its selection mark
// exactly for the clicked entry (the same object).
template <class TEntry>
class SocialListRow : public platform::VirtualListCell {
public:
    using Entry = std::shared_ptr<TEntry>;

    // Raised by a clicked row with its entry; the rows and the owning view listen.
    static inline platform::UiEvent<const Entry&> OnClickElement;

    // Places count from 1. A place below 1, such as the -1 of an unlisted player, shows neither a
    // medal nor a number; place 2 shows the second medal and no number; place 4 shows "4". A null
    // entry gives an empty nickname.
    void SetData(int place, const Entry& entry, uint64_t score) {
        entry_ = entry;
        ShowObject(_rank1, place == 1);
        ShowObject(_rank2, place == 2);
        ShowObject(_rank3, place == 3);
        if (QvText* text = _rankText.Get()) text->SetText(place > 3 ? std::to_string(place) : std::string());
        if (QvText* text = _nickName.Get()) text->SetPlayerText(entry ? entry->UserModel.NickName : std::string());
        if (QvText* text = _pointText.Get()) text->SetText(Extensions::ToCommaString(score));
        // Cells are reused for other entries, so a mark left by the former entry must not stay.
        ShowObject(_selected, false);
    }

    void OnClick_Element() {
        ShowObject(_selected, true);
        // This row hears its own event too. With a null entry_ the listener therefore takes the
        // mark away again.
        OnClickElement.Invoke(entry_);
    }

    const Entry& RowEntry() const { return entry_; }
    bool IsSelected() const { return _selected.Get() && _selected.Get()->ActiveSelf(); }
    bool ShowsMedal(int place) const {
        // Any place other than 1 and 2 reads the third medal.
        const auto& medal = place == 1 ? _rank1 : place == 2 ? _rank2 : _rank3;
        return medal.Get() && medal.Get()->ActiveSelf();
    }
    QvText* RankText() const { return _rankText.Get(); }
    QvText* NickName() const { return _nickName.Get(); }
    QvText* PointText() const { return _pointText.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_rank1", &SocialListRow::_rank1)
            .Reference("_rank2", &SocialListRow::_rank2)
            .Reference("_rank3", &SocialListRow::_rank3)
            .Reference("_rankText", &SocialListRow::_rankText, platform::Need::Required)
            .Reference("_nickName", &SocialListRow::_nickName, platform::Need::Required)
            .Reference("_pointText", &SocialListRow::_pointText, platform::Need::Required)
            .Reference("_selected", &SocialListRow::_selected, platform::Need::Required);
    }

protected:
    void Awake() override {
        if (auto* button = Owner().template GetComponent<platform::Button>()) button->onClick.AddListener([this] { OnClick_Element(); });
    }
    void OnEnable() override {
        // Compares pointers, not accounts. The pinned row holds an entry object built separately,
        // so clicking the player's row in the list clears the pinned row's mark, and the other way
        // round.
        listener_ = OnClickElement.AddListener([this](const Entry& clicked) { ShowObject(_selected, clicked && clicked == entry_); });
    }
    // The event is static and outlives the row, so a listener left behind would call into a row
    // that is gone.
    void OnDisable() override { OnClickElement.RemoveListener(listener_); }

private:
    static void ShowObject(const platform::Ref<platform::SceneObject>& ref, bool shown) {
        if (platform::SceneObject* object = ref.Get()) object->SetActive(shown);
    }

    platform::Ref<platform::SceneObject> _rank1;
    platform::Ref<platform::SceneObject> _rank2;
    platform::Ref<platform::SceneObject> _rank3;
    platform::Ref<QvText> _rankText;
    platform::Ref<QvText> _nickName;
    platform::Ref<QvText> _pointText;
    platform::Ref<platform::SceneObject> _selected;
    // Shared with the list, so the entry lives on while a row shows it.
    Entry entry_;
    typename platform::UiEvent<const Entry&>::ListenerId listener_ = 0;
};

// A leaderboard list: the player's own row pinned outside the scroll list, the rows in list order
// with places counted from 1, and, one frame after each fill, a jump to the player's row (or the
// first) which is then clicked, so that its loadout shows.
template <class TType, class TEntry, class TRow>
class SocialListView : public UI::BaseUI, public platform::IVirtualListDataSource {
public:
    using Entry = std::shared_ptr<TEntry>;
    using Entries = std::vector<Entry>;
    static constexpr float kJumpSeconds = 0.2f;

    // The order matters: the board and the entries are stored first, because ScoreOf in derived
    // lists and the cells requested by ReloadData read them. The entries are copied, since cells
    // are also built later, while scrolling, when the caller's list may have changed.
    void SetData(TType type, const Entries& entries) {
        type_ = type;
        entries_ = entries;
        if (QvText* heading = _pointText.Get()) heading->SetLocale(HeadingKey(type));
        // Index of the player's entry, or -1 if the account is not in the list. The first match
        // wins.
        int own = -1;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i] && entries_[i]->UserModel.AuthOidAccount == MyInfo::AuthOidAccount()) {
                own = static_cast<int>(i);
                break;
            }
        }
        if (TRow* mine = _myRow.Get()) {
            mine->Owner().SetActive(true);
            const Entry ownEntry = OwnEntry();
            // Index 4 becomes place 5. Only the place comes from the list; the nickname and score
            // come from OwnEntry, so they can differ from the player's row in the list.
            mine->SetData(own < 0 ? -1 : own + 1, ownEntry, ownEntry ? ScoreOf(*ownEntry) : 0);
        }
        if (platform::VirtualList* scroller = _scroller.Get()) scroller->ReloadData();
        // The lambda only calls JumpTo and is no coroutine itself, so the routine keeps its own
        // copies of `this` and `own` and does not depend on the lambda's captures.
        StartRoutine([this, own]() -> platform::FrameRoutine { return JumpTo(own); });
    }

    int GetNumberOfCells(platform::VirtualList&) override { return static_cast<int>(entries_.size()); }
    float GetCellViewSize(platform::VirtualList&, int) override { return cellSize_; }
    // Gives null for an index outside the list or a missing row template, so a request that no
    // longer matches the entries reads nothing out of range.
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int) override {
        const TRow* rowTemplate = _rowTemplate.Get();
        if (!rowTemplate || dataIndex < 0 || static_cast<size_t>(dataIndex) >= entries_.size()) return nullptr;
        // The cast fails, and no cell is given, if the cell made from the template is not a TRow.
        auto* row = dynamic_cast<TRow*>(scroller.GetCellView(*rowTemplate));
        if (!row) return nullptr;
        row->Owner().SetActive(true);
        row->Owner().SetName(std::to_string(dataIndex));
        const Entry& entry = entries_[static_cast<size_t>(dataIndex)];
        // The data index is zero-based and the place is not: index 0 is place 1. The score is
        // worked out here, for the board in type_.
        row->SetData(dataIndex + 1, entry, entry ? ScoreOf(*entry) : 0);
        return row;
    }

    const Entries& ListEntries() const { return entries_; }
    TRow* MyRow() const { return _myRow.Get(); }
    QvText* Heading() const { return _pointText.Get(); }
    platform::VirtualList* Scroller() const { return _scroller.Get(); }
    // Null when the list has no cell of this row type for the index, so callers must check.
    TRow* RowAt(int dataIndex) const {
        platform::VirtualList* scroller = _scroller.Get();
        return scroller ? dynamic_cast<TRow*>(scroller->GetCellViewAtDataIndex(dataIndex)) : nullptr;
    }

    // `myRowField` names the template's field of the player's own row.
    template <class Self>
    static void DeclareListFields(platform::FieldDeclarations<Self>& fields, std::string myRowField) {
        fields.Reference(std::move(myRowField), &SocialListView::_myRow, platform::Need::Required)
            .Reference("_scroller", &SocialListView::_scroller, platform::Need::Required)
            .Reference("_rowTemplate", &SocialListView::_rowTemplate, platform::Need::Required)
            .Reference("_pointText", &SocialListView::_pointText, platform::Need::Required);
    }

protected:
    // Returns the locale key of the score heading for a board.
    virtual std::string HeadingKey(TType type) const = 0;
    virtual uint64_t ScoreOf(const TEntry& entry) const = 0;
    // The player's own entry, built fresh from the player cache.
    virtual Entry OwnEntry() const = 0;

    void Awake() override {
        // The list must know its data source before SetData calls ReloadData.
        if (platform::VirtualList* scroller = _scroller.Get()) scroller->SetDataSource(this);
        const TRow* row = _rowTemplate.Get();
        const auto* rect = row ? row->Owner().template GetComponent<platform::RectTransform>() : nullptr;
        // Every row gets the template's height. Without a template or its rectangle the height is
        // 0.
        cellSize_ = rect ? rect->Size().y : 0;
    }

    // The board last given to SetData; derived lists read it to choose the score.
    TType type_{};

    platform::Ref<TRow> _myRow;
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<TRow> _rowTemplate;
    platform::Ref<QvText> _pointText;

private:
    platform::FrameRoutine JumpTo(int own) {
        // Lets a frame pass after ReloadData before the jump.
        co_yield platform::WaitNextFrame{};
        // An unlisted player is taken to the first row.
        const int index = own < 0 ? 0 : own;
        if (platform::VirtualList* scroller = _scroller.Get()) scroller->JumpToDataIndex(index, 0, 0, true, kJumpSeconds);
        co_yield platform::WaitNextFrame{};
        // Held as a reference over the next wait and checked again after it, because the row may
        // disappear in between. If there is no row, as can happen with an empty list, the click is
        // skipped.
        platform::Ref<TRow> row(RowAt(index));
        co_yield platform::WaitNextFrame{};
        // Goes through the normal click, so the mark and the listeners of OnClickElement behave as
        // if the player had tapped the row.
        if (TRow* shown = row.Get()) shown->OnClick_Element();
    }

    Entries entries_;
    float cellSize_ = 0;
};

}  // namespace QARVO::Lobby::Social
