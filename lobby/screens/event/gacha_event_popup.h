/*
 * Declares the gacha event popup, which pairs two static rows under one key: the event row for
 * name, period and shortcuts, and the gacha row for cost, kind and probabilities. Show starts the
 * opening, SetData fills the widgets, and SetGachaData can then be repeated whenever the held
 * items change. The popup keeps plain pointers to both rows.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/static_data/event_info.h"
#include "data/static_data/unloaded_event_rows.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "player/goods/reward_info.h"
#include "ui/popup/base_popup.h"
#include "ui/visual/remain_timer.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Event {

// The popup of a gacha event: its name and countdown (the popup closes when it runs out), the
// exchange items held against the cost of one and of ten draws, the draw buttons (enabled when the
// draw is affordable), the drop rates and the event's shortcuts. A granted draw plays the result
// presentation of the event's kind.
class GachaEventPopup : public UI::BasePopup {
public:
    static constexpr const char* Path_V1 = "GachaEventV1Popup";
    // Both the request size and the price of the large draw come from this number, so the
    // displayed cost and the requested draws stay in step.
    static constexpr int32_t kManyDrawCount = 10;
    // The {0} is replaced by the held count; the cost after the slash stays outside the tag.
    static constexpr const char* kShortColor = "<color=#FF3939>{0}</color>";
    static inline GachaEventPopup* Instance = nullptr;

    // Fire-and-forget.
    static void Show(const StaticData::EventInfo& eventInfo);

    void SetData(const StaticData::EventInfo& eventInfo);
    // Recomputes counts and button states from the current inventory; does nothing while there is
    // no gacha row.
    void SetGachaData();
    void OnRewardEventGacha(const std::shared_ptr<StaticData::RewardInfo>& rewardInfo);
    void OnClick_PlayGacha();
    void OnClick_PlayGacha10();
    void OnClick_ShortCut();
    void OnClick_ShowProbability();

    // Null before SetData, and also after it when the event has no gacha row.
    const StaticData::GachaEventInfo* GachaEventInfo() const { return _gachaEventInfo; }

    const EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        // References marked Required are used without a null check in the code. The others are
        // tested before use, and so is each entry of the lists, so a layout may leave them out.
        fields.Reference("_name", &GachaEventPopup::_name, platform::Need::Required)
            .Reference("_detailRoot", &GachaEventPopup::_detailRoot)
            .Reference("_exchangeConsumeCount", &GachaEventPopup::_exchangeConsumeCount, platform::Need::Required)
            .Reference("_fxRoot", &GachaEventPopup::_fxRoot)
            .Reference("_timer", &GachaEventPopup::_timer)
            .Reference("_shortcutButton", &GachaEventPopup::_shortcutButton, platform::Need::Required)
            .ReferenceList("_itemCountRoots", &GachaEventPopup::_itemCountRoots)
            .ReferenceList("_exchangeItemCounts", &GachaEventPopup::_exchangeItemCounts)
            .ReferenceList("_exchangeItem10Counts", &GachaEventPopup::_exchangeItem10Counts)
            .Reference("_gachaPlayButton", &GachaEventPopup::_gachaPlayButton, platform::Need::Required)
            .Reference("_gachaPlay10Button", &GachaEventPopup::_gachaPlay10Button, platform::Need::Required)
            .Reference("_probabilityButton", &GachaEventPopup::_probabilityButton);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::Task<void> Open(std::string eventId);
    void PlayGacha(int32_t drawCount);

    platform::Ref<QvText> _name;
    platform::Ref<platform::RectTransform> _detailRoot;
    platform::Ref<QvText> _exchangeConsumeCount;
    platform::Ref<platform::RectTransform> _fxRoot;
    platform::Ref<UI::RemainTimer> _timer;
    platform::Ref<::UI::QvButton> _shortcutButton;
    std::vector<platform::Ref<platform::RectTransform>> _itemCountRoots;
    std::vector<platform::Ref<platform::Text>> _exchangeItemCounts;
    std::vector<platform::Ref<platform::Text>> _exchangeItem10Counts;
    platform::Ref<::UI::QvButton> _gachaPlayButton;
    platform::Ref<::UI::QvButton> _gachaPlay10Button;
    platform::Ref<platform::Button> _probabilityButton;
    // Neither row is owned here; both must outlive the popup, because clicks and reward events
    // read them long after SetData returns.
    const StaticData::EventInfo* _eventInfo = nullptr;
    const StaticData::GachaEventInfo* _gachaEventInfo = nullptr;
};

}  // namespace QARVO::Lobby::Event
