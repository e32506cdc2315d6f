/*
 * Draws one quest row and handles its two buttons for both quest and achievement rows. SetData
 * stores the row, fills the shared widgets, calls the ShowName and ShowDetails hooks for what
 * differs by cell type, and leaves the fade to the base class. The click handlers read the stored
 * row.
 */
#include "lobby/screens/quest/quest_row_cell_view.h"

#include "data/static_data/mission_info.h"
#include "data/static_data/quest_tables.h"
#include "lobby/screens/quest/quest_screen_neighbours.h"
#include "ui/helpers/shortcut_helper.h"

namespace QARVO::Lobby::Quest {

template <class T>
void QuestRowCellView<T>::Start() {
    WireButtons([this] { OnClick_CompleteMission(); }, [this] { OnClick_Shortcut(); });
}

template <class T>
void QuestRowCellView<T>::ShowName(const T& info) {
    if (QvText* name = _missionName.Get()) name->SetLocale(info.GetName());
}

template <class T>
std::optional<platform::Sequence> QuestRowCellView<T>::SetData(const QuestData<T>& data, bool fadeIn, float fadeTime) {
    // Kept as a copy, so later taps act on the row now shown; its Info must be set, as the next
    // line dereferences it.
    _data = data;
    const T& info = *data.Info;
    ShowName(info);
    const bool active = data.IsActive();
    const bool completable = data.IsCompletable();
    const bool completed = data.IsCompleted();
    ShowProgress(active, completable, completed, data.ProgressValue, info.Count, _style.count);
    ShowButtons(active, completable, completed, _style.shortcutWhenOpenAlways || info.ShortcutInfo.Type != ShortcutType::Undefined);
    ShowDetails(data);
    return AbstractQuestCellView<T>::SetData(data, fadeIn, fadeTime);
}

template <class T>
void QuestRowCellView<T>::OnClick_CompleteMission() {
    // Before the first SetData there is no Info and a tap does nothing.
    if (!_data.Info || (_style.claimOnlyWhenCompletable && !_data.IsCompletable())) return;
    QuestScreenNeighbours::RequestCompleteMission(_data.Info->Key());
}

template <class T>
void QuestRowCellView<T>::OnClick_Shortcut() {
    if (_data.Info) ShortcutHelper::Play(&_data.Info->ShortcutInfo);
}

// The template bodies are in this source file, so another row type needs its own instantiation
// here to link.
template class QuestRowCellView<::QuestInfo>;
template class QuestRowCellView<::AchievementInfo>;

}  // namespace QARVO::Lobby::Quest
