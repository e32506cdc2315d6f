/*
 * Declares the views of raid missions and the progress record they share. RaidQuestLine holds the
 * common widgets and the drawing; the panel and the list cell each inherit it beside their own UI
 * base class. The list view is the data source of its scroller and fills cells on request. Panel
 * and cells keep plain pointers to static mission data, which they don't own.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "data/static_data/map_group_type.h"
#include "data/static_data/quest_tables.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_list.h"
#include "platform/ui/virtual_list_cell.h"
#include "platform/ui/virtual_list_data_source.h"
#include "ui/popup/base_ui.h"
#include "ui/rewards/reward_element.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Modes {

// Where the player stands on one raid mission.
struct RaidQuestState {
    uint64_t value = 0;
    uint64_t rewarded = 0;
    uint64_t count = 0;

    // Takes a snapshot: later progress isn't seen until Of is called again.
    static RaidQuestState Of(const ::RaidQuestInfo& quest);
    // With a goal of 10, a value of 9 is not complete and 10 is. The first test keeps a goal of 0
    // from counting as complete before there is any progress.
    bool IsComplete() const { return value > 0 && value >= count; }
    // Same rule on the rewarded amount, so a mission with nothing rewarded is never claimed, even
    // with a goal of 0.
    bool IsClaimed() const { return rewarded > 0 && rewarded >= count; }
};

// The name, goal, progress bar and reward shared by the panel and the list's cells.
class RaidQuestLine {
public:
    // Also rewrites the progress text; active shows or hides only the bar's object, not the text.
    void SetSlider(bool active, uint64_t value, uint64_t maxValue);

    platform::Slider* Slider() const { return _slider.Get(); }
    QvText* ProgressCount() const { return _progressCount.Get(); }
    QARVO::Common::UI::RewardElement* Reward() const { return _rewardElement.Get(); }

    // Takes the field list of the deriving component, so that both the panel and the cell can
    // declare these inherited widgets as their own.
    template <class Self>
    static void DeclareLineFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_missionName", &RaidQuestLine::_missionName, platform::Need::Required)
            .Reference("_missionDesc", &RaidQuestLine::_missionDesc, platform::Need::Required)
            .Reference("_slider", &RaidQuestLine::_slider, platform::Need::Required)
            .Reference("_progressCount", &RaidQuestLine::_progressCount, platform::Need::Required)
            .Reference("_rewardElement", &RaidQuestLine::_rewardElement, platform::Need::Required);
    }

protected:
    // Protected, because the deriving class must first work out the value and the received flag
    // from a RaidQuestState.
    void Show(const ::RaidQuestInfo& quest, uint64_t shownValue, bool received);

    platform::Ref<QvText> _missionName;
    platform::Ref<QvText> _missionDesc;
    platform::Ref<platform::Slider> _slider;
    platform::Ref<QvText> _progressCount;
    platform::Ref<QARVO::Common::UI::RewardElement> _rewardElement;
};

// The first raid mission of a group not yet claimed (the last one once all are), with its claim button.
class RaidQuestPanel : public UI::BaseUI, public RaidQuestLine {
public:
    // A group with no missions returns early and leaves the panel's widgets untouched.
    void SetData(::MapGroupType group);
    void OnClick_CompleteMission();

    const ::RaidQuestInfo* Info() const { return _info; }
    UI::QvButton* RewardButton() const { return _rewardButton.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The line's fields must be declared here too, since this is the only DeclareFields the
        // panel has.
        DeclareLineFields(fields);
        fields.Reference("_rewardButton", &RaidQuestPanel::_rewardButton, platform::Need::Required);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<UI::QvButton> _rewardButton;
    // Null until SetData finds a mission; the claim handler does nothing while it is null.
    const ::RaidQuestInfo* _info = nullptr;
};

// One raid mission of the list; claims happen on the panel.
class RaidQuestCellView : public platform::VirtualListCell, public RaidQuestLine {
public:
    // Matches the cell's width to the list's container.
    void Init(platform::SceneObject& container);
    // Keeps the address of the quest, so pass an entry of the static tables and not a temporary.
    void SetData(const ::RaidQuestInfo& quest);
    const ::RaidQuestInfo* Info() const { return _info; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareLineFields(fields);
    }

private:
    const ::RaidQuestInfo* _info = nullptr;
};

// Every raid mission of a group in a vertical virtualised list.
class RaidQuestListView : public UI::BaseUI, public platform::IVirtualListDataSource {
public:
    // Call this before RefreshView: it sets the rows, the data source and the cell height, then
    // refreshes once itself.
    void Init(::MapGroupType group);
    void RefreshView();

    int GetNumberOfCells(platform::VirtualList& scroller) override;
    float GetCellViewSize(platform::VirtualList& scroller, int dataIndex) override;
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int cellIndex) override;

    const std::vector<const ::RaidQuestInfo*>& ListViewDatas() const { return _listViewDatas; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_scroller", &RaidQuestListView::_scroller, platform::Need::Required)
            .Reference("_cellTemplate", &RaidQuestListView::_cellTemplate, platform::Need::Required);
    }

private:
    // May hold null entries, which GetCellView tests before filling a cell.
    std::vector<const ::RaidQuestInfo*> _listViewDatas;
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<RaidQuestCellView> _cellTemplate;
    // Height of the template cell, or 0 when the template or its rectangle is missing.
    float _cellSize = 0;
};

}  // namespace QARVO::Lobby::Modes
