#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/static_data/event_info.h"
#include "data/static_data/stack_point_event_info.h"
#include "platform/scene/frame_routine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_list.h"
#include "platform/ui/virtual_list_cell.h"
#include "platform/ui/virtual_list_data_source.h"
#include "ui/popup/base_popup.h"
#include "ui/rewards/reward_element.h"
#include "ui/visual/remain_timer.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Event {

// One step of a stack-point event: where its bar starts, the player's points, the step row and
// whether its reward was taken.
class StackPointData {
public:
    StackPointData(int32_t minPoint, int32_t curPoint, const StaticData::StackPointEventInfo* eventInfo, bool isRewarded)
        : MinPoint(minPoint), CurPoint(curPoint), EventInfo(eventInfo), IsRewarded(isRewarded) {}

    int32_t MinPoint = 0;
    int32_t CurPoint = 0;
    const StaticData::StackPointEventInfo* EventInfo = nullptr;
    bool IsRewarded = false;
};

// A step cell: a bar from the step's start to its required points, the required points, the
// reached or not-reached look, and the step's rewards (grey with received marks once taken).
class StackPointElement : public platform::VirtualListCell {
public:
    void SetData(const StackPointData* stackPointData);
    const std::vector<platform::Ref<QARVO::Common::UI::RewardElement>>& RewardElements() const { return _rewardElements; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_slider", &StackPointElement::_slider, platform::Need::Required)
            .Reference("_countActive", &StackPointElement::_countActive, platform::Need::Required)
            .Reference("_countInactive", &StackPointElement::_countInactive, platform::Need::Required)
            .ReferenceList("_targetCount", &StackPointElement::_targetCount)
            .Reference("_rewardBox", &StackPointElement::_rewardBox)
            .Reference("_root", &StackPointElement::_root, platform::Need::Required)
            .NestedTemplate("_rewardElement", &StackPointElement::_rewardElement, platform::Need::Required);
    }

private:
    platform::Ref<platform::Slider> _slider;
    platform::Ref<platform::SceneObject> _countActive;
    platform::Ref<platform::SceneObject> _countInactive;
    std::vector<platform::Ref<QvText>> _targetCount;
    platform::Ref<platform::Image> _rewardBox;
    platform::Ref<platform::RectTransform> _root;
    platform::TemplateRef _rewardElement;
    std::vector<platform::Ref<QARVO::Common::UI::RewardElement>> _rewardElements;
};

// The popup of a stack-point event: its name, description and countdown (the popup closes when it
// runs out), a button to the event's shortcuts, and its point steps in a list.
class StackPointEventPopup : public UI::BasePopup, public platform::IVirtualListDataSource {
public:
    static constexpr const char* Path = "StackPointEventPopup";
    static inline StackPointEventPopup* Instance = nullptr;

    // Fire-and-forget.
    static void Show(const StaticData::EventInfo& eventInfo);
    // One entry per step row of the event, in step order: each bar starts at the step before's
    // required points, the points are the event's progress counter, and a step is taken once the
    // rewarded value of the event's receipt counter reached its required points.
    static std::vector<StackPointData> StepsOf(const StaticData::EventInfo& eventInfo);

    void SetData(const StaticData::EventInfo& eventInfo);
    void RefreshData();
    void OnCompleteAchievement();
    void OnTimerEnd() { Close(); }
    void OnClick_Shortcut();
    // Takes the rewards of every reached step not taken yet.
    void OnClick_ReceiveAll();
    void AddData() {}
    // Jumps the list to the last reached step (0 when none is) and gives that step's cell.
    platform::RectTransform* JumpTo();

    const std::vector<StackPointData>& ListDatas() const { return _listDatas; }
    const StaticData::EventInfo* EventInfo() const { return _eventInfo; }

    int GetNumberOfCells(platform::VirtualList& scroller) override;
    float GetCellViewSize(platform::VirtualList& scroller, int dataIndex) override;
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int cellIndex) override;

    const EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_banner", &StackPointEventPopup::_banner)
            .Reference("_name", &StackPointEventPopup::_name, platform::Need::Required)
            .Reference("_detailRoot", &StackPointEventPopup::_detailRoot, platform::Need::Required)
            .Reference("_detailDesc", &StackPointEventPopup::_detailDesc, platform::Need::Required)
            .Reference("_rewardCount", &StackPointEventPopup::_rewardCount)
            .Reference("_timer", &StackPointEventPopup::_timer)
            .Reference("_shortcutButton", &StackPointEventPopup::_shortcutButton, platform::Need::Required)
            .Reference("_receiveAllButton", &StackPointEventPopup::_receiveAllButton)
            .Reference("_icon", &StackPointEventPopup::_icon)
            .Reference("_fxRoot", &StackPointEventPopup::_fxRoot)
            .Reference("_scroller", &StackPointEventPopup::_scroller, platform::Need::Required)
            .Reference("_cellTemplate", &StackPointEventPopup::_cellTemplate);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::Task<void> Open(std::string eventId);
    void RefreshReceiveAll();
    void ShowEventArt(const std::string& eventId);
    platform::Task<void> LoadBanner(std::string picture);
    platform::FrameRoutine JumpToData();

    platform::Ref<platform::Image> _banner;
    platform::Ref<QvText> _name;
    platform::Ref<platform::RectTransform> _detailRoot;
    platform::Ref<QvText> _detailDesc;
    platform::Ref<QvText> _rewardCount;
    platform::Ref<UI::RemainTimer> _timer;
    platform::Ref<::UI::QvButton> _shortcutButton;
    platform::Ref<::UI::QvButton> _receiveAllButton;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::RectTransform> _fxRoot;
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<StackPointElement> _cellTemplate;
    float _cellSize = 0;
    std::vector<StackPointData> _listDatas;
    const StaticData::EventInfo* _eventInfo = nullptr;
};

}  // namespace QARVO::Lobby::Event
