#pragma once

#include <optional>

#include "lobby/screens/quest/abstract_quest_cell_view.h"
#include "lobby/screens/quest/quest_cell_widgets.h"

namespace QARVO::Lobby::Quest {

// A quest-like cell of one mission row: its name, its bar and progress text, its claim and shortcut
// buttons, then what the kind of cell adds (its rewards, a lock), and the entrance. A claim asks the
// quest screen to complete the row's mission; a shortcut plays the row's shortcut.
template <class T>
class QuestRowCellView : public AbstractQuestCellView<T>, public QuestCellWidgets {
public:
    std::optional<platform::Sequence> SetData(const QuestData<T>& data, bool fadeIn, float fadeTime) final;
    void OnClick_CompleteMission();
    virtual void OnClick_Shortcut();

protected:
    // How a kind of cell differs: the progress text's format, whether a claim is sent only while the
    // row is claimable, and whether the shortcut button shows for an open row without a shortcut.
    struct Style {
        CountText count = CountText::Plain;
        bool claimOnlyWhenCompletable = true;
        bool shortcutWhenOpenAlways = false;
    };

    explicit QuestRowCellView(Style style) : _style(style) {}

    void Start() override;
    virtual void ShowName(const T& info);
    // What the cell shows beyond the shared widgets, after them.
    virtual void ShowDetails(const QuestData<T>& data) = 0;

private:
    Style _style;
    QuestData<T> _data;
};

}  // namespace QARVO::Lobby::Quest
