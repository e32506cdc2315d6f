#pragma once

#include <vector>

#include "data/static_data/map_group_type.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "ui/message_box/desc_tooltip.h"
#include "ui/popup/base_popup.h"
#include "ui/rewards/reward_element.h"
#include "ui/visual/remain_timer.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Modes {

// One side-mode group of a select popup: its title, the kind of reward it gives and a lock until
// its unlock stage is cleared. Pressing it opens the group's map, or says which stage opens it.
class GroupSelectElement : public UI::BaseUI {
public:
    virtual void SetData();
    void OnClick_Button();
    bool IsLocked() const;

    ::MapGroupType GroupType() const { return _groupType; }
    ::QARVO::Common::UI::RewardElement* RewardElement() const { return _rewardElement.Get(); }
    QvText* Title() const { return _title.Get(); }
    platform::SceneObject* Lock() const { return _grLock.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_groupType", &GroupSelectElement::_groupType)
            .Reference("_title", &GroupSelectElement::_title, platform::Need::Required)
            .Reference("_button", &GroupSelectElement::_button, platform::Need::Required)
            .Reference("_grLock", &GroupSelectElement::_grLock, platform::Need::Required)
            .Reference("_rewardElement", &GroupSelectElement::_rewardElement, platform::Need::Required);
    }

protected:
    void Start() override;
    void OnDestroy() override;
    void DrawLock();
    // The group's reward kind in the cell, its count hidden; the cell's own tap unless `onClick` is given.
    void DrawReward(const std::function<void()>& onClick = {});

    ::MapGroupType _groupType = ::MapGroupType::Undefined;
    platform::Ref<QvText> _title;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::SceneObject> _grLock;
    platform::Ref<::QARVO::Common::UI::RewardElement> _rewardElement;
};

// A dungeon: title, reward kind and the day's tickets of that dungeon.
class DungeonSelectElement : public GroupSelectElement {
public:
    void SetData() override;
    QvText* TicketCount() const { return _tkCount.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        GroupSelectElement::DeclareFields(fields);
        fields.Reference("_tkImage", &DungeonSelectElement::_tkImage).Reference("_tkCount", &DungeonSelectElement::_tkCount, platform::Need::Required);
    }

private:
    platform::Ref<platform::Image> _tkImage;
    platform::Ref<QvText> _tkCount;
};

// A rift: title and the amplifying material it gives.
class RiftSelectElement : public GroupSelectElement {
public:
    void SetData() override;
};

// A sanctuary: title text and art, and its character's random box with the box's odds on a tap. A
// sanctuary without a box is not offered.
class SanctuarySelectElement : public GroupSelectElement {
public:
    void SetData() override;
    void OnClick_ShowInfo(platform::SceneObject& target);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        GroupSelectElement::DeclareFields(fields);
        fields.Reference("_titleImage", &SanctuarySelectElement::_titleImage);
    }

private:
    platform::Ref<platform::Image> _titleImage;
    std::string _randomRewardInfo;
};

// What the three select popups share: a row of group entries that grow in one after another, the
// time to the next daily reset, and a redraw after every sweep.
class GroupSelectPopup : public UI::BasePopup {
public:
    void SetData(bool fade);
    void OnClick_ShowTooltip();

    const std::vector<platform::Ref<GroupSelectElement>>& Entries() const { return entries_; }
    GroupSelectElement* GetFirstElement() const { return entries_.empty() ? nullptr : entries_.front().Get(); }
    const platform::Sequence& Sequence() const { return sequence_; }
    float Duration() const { return _duration; }
    float InsertTime() const { return _insertTime; }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override;
    void OnClose() override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_tooltipButton", &GroupSelectPopup::_tooltipButton)
            .Reference("_descTooltip", &GroupSelectPopup::_descTooltip)
            .Reference("_scrollView", &GroupSelectPopup::_scrollView)
            .Reference("_remainCount", &GroupSelectPopup::_remainCount)
            .Reference("_remainTimer", &GroupSelectPopup::_remainTimer)
            .Value("_duration", &GroupSelectPopup::_duration)
            .Value("_insertTime", &GroupSelectPopup::_insertTime);
    }

protected:
    void Start() override;
    virtual void DrawRemainCount() {}

    std::vector<platform::Ref<GroupSelectElement>> entries_;
    platform::Ref<QvText> _remainCount;

private:
    platform::Ref<platform::Button> _tooltipButton;
    platform::Ref<UI::DescTooltip> _descTooltip;
    platform::Ref<platform::ScrollRect> _scrollView;
    platform::Ref<UI::RemainTimer> _remainTimer;
    float _duration = 0.3f;
    float _insertTime = 0.2f;
    platform::Sequence sequence_;
};

class DungeonSelectPopup : public GroupSelectPopup {
public:
    static constexpr const char* Key = "DungeonSelectPopup";
    static void Show();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        GroupSelectPopup::DeclareFields(fields);
        fields.ReferenceList("_dungeonSelectElements", &DungeonSelectPopup::entries_, platform::Need::Required);
    }

private:
    static platform::Task<void> Open();
};

class RiftSelectPopup : public GroupSelectPopup {
public:
    static constexpr const char* Key = "RiftSelectPopup";
    static void Show();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        GroupSelectPopup::DeclareFields(fields);
        fields.ReferenceList("_dungeonSelectElements", &RiftSelectPopup::entries_, platform::Need::Required);
    }

private:
    static platform::Task<void> Open();
};

class SanctuarySelectPopup : public GroupSelectPopup {
public:
    static constexpr const char* Key = "SanctuarySelectPopup";
    static constexpr int32_t kDailyTickets = 5;
    static void Show();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        GroupSelectPopup::DeclareFields(fields);
        fields.ReferenceList("_sanctuarySelectElements", &SanctuarySelectPopup::entries_, platform::Need::Required);
    }

protected:
    void DrawRemainCount() override;

private:
    static platform::Task<void> Open();
};

}  // namespace QARVO::Lobby::Modes
