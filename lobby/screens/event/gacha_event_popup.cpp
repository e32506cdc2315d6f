/*
 * Opens the gacha popup for an event id, fills it from the event's row and the gacha row with the
 * same key, and sends draw requests. A draw is a round trip: a button only sends the request, and
 * the OnRewardEventGacha event later brings the reward back. That event refreshes the counts and
 * opens the result popup matching the gacha's kind. SetData must have found the gacha row first,
 * since the counts, draws and probabilities all depend on it.
 */
#include "lobby/screens/event/gacha_event_popup.h"

#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/reward_params.h"
#include "foundation/extensions/scene_object_extensions.h"
#include "foundation/locale/code_locale_manager.h"
#include "lobby/screens/event/event_shortcut_popup.h"
#include "lobby/screens/event/gacha_event_result_popups.h"
#include "lobby/screens/quest/quest_screen_neighbours.h"
#include "platform/async/fire_and_forget.h"
#include "platform/format/format.h"
#include "platform/ui/layout_rebuilder.h"
#include "player/db/consume.h"
#include "player/my_info/my_info.h"
#include "ui/popup/popup_opening.h"
#include "ui/popup/popup_row_fill.h"
#include "ui/reward_popups/random_reward_probability_popup.h"

namespace QARVO::Lobby::Event {

void GachaEventPopup::Show(const StaticData::EventInfo& eventInfo) {
    platform::FireAndForget(Open(eventInfo.Key()), "gacha event popup");
}

platform::Task<void> GachaEventPopup::Open(std::string eventId) {
    // Only the id travels into the opening; the row is looked up again from the EventInfo table
    // when the popup is filled.
    return UI::OpenPopup<GachaEventPopup>(
        Path_V1, {.instance = &Instance, .fill = UI::FillWithRow<GachaEventPopup>(&StaticInfo::EventInfo, std::move(eventId))});
}

void GachaEventPopup::Awake() {
    BasePopup::Awake();
    _gachaPlayButton->onClick.AddListener([this] { OnClick_PlayGacha(); });
    _gachaPlay10Button->onClick.AddListener([this] { OnClick_PlayGacha10(); });
    _shortcutButton->onClick.AddListener([this] { OnClick_ShortCut(); });
    if (platform::Button* button = _probabilityButton.Get()) button->onClick.AddListener([this] { OnClick_ShowProbability(); });
}

void GachaEventPopup::SetData(const StaticData::EventInfo& eventInfo) {
    _eventInfo = &eventInfo;
    const auto& table = StaticInfo::Instance().GachaEventInfo;
    _gachaEventInfo = table ? (*table)[eventInfo.Key()] : nullptr;
    // With no gacha row there is no cost to show, so the popup closes before any widget is filled,
    // and the later methods see a null row and do nothing.
    if (!_gachaEventInfo) {
        Close();
        return;
    }
    if (platform::RectTransform* fx = _fxRoot.Get()) Extensions::RemoveChild(fx->Owner());
    _name->SetLocale(eventInfo.Name());
    if (UI::RemainTimer* timer = _timer.Get()) {
        timer->SetData(eventInfo.Period.End, CodeLocaleManager::GetKey(CodeLocale::Service_Event_RemainTime_Close), {}, true, [this] { Close(); });
    }
    const bool shortcut = eventInfo.HaveShortcut();
    _shortcutButton->SetEnable(shortcut);
    _shortcutButton->Owner().SetActive(shortcut);
    // The name and the shortcut button's visibility were just changed, so the layout is rebuilt
    // here, after both.
    if (platform::RectTransform* detail = _detailRoot.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*detail);
    SetGachaData();
}

void GachaEventPopup::SetGachaData() {
    if (!_gachaEventInfo) return;
    const ItemModel& cost = _gachaEventInfo->ExchangeItem;
    const auto held = MyInfo::Consumes().Get(cost.Id);
    const int64_t count = held ? held->Count : 0;
    const int64_t one = cost.Count;
    const int64_t many = one * kManyDrawCount;
    // Example: a cost of 5 with 12 held gives one = 5 and many = 50, so the single draw is enabled
    // and the ten draw is not. With no held entry count is 0 and both draws are off, whatever the
    // cost.
    const bool canOne = held && count >= one;
    const bool canMany = held && count >= many;
    _exchangeConsumeCount->SetText(std::to_string(count));
    const std::string plain = std::to_string(count);
    const std::string shortOfIt = platform::Format(kShortColor, count);
    for (const auto& label : _exchangeItemCounts) {
        // Only the held number takes the warning colour. With 12 held, the labels read "12/5" in
        // plain text and "12/50" with the 12 coloured.
        if (platform::Text* text = label.Get()) text->SetText((canOne ? plain : shortOfIt) + "/" + std::to_string(one));
    }
    for (const auto& label : _exchangeItem10Counts) {
        if (platform::Text* text = label.Get()) text->SetText((canMany ? plain : shortOfIt) + "/" + std::to_string(many));
    }
    _gachaPlayButton->SetEnable(canOne);
    _gachaPlay10Button->SetEnable(canMany);
    for (const auto& root : _itemCountRoots) {
        if (platform::RectTransform* rect = root.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void GachaEventPopup::OnRewardEventGacha(const std::shared_ptr<StaticData::RewardInfo>& rewardInfo) {
    // The held amount is read again before the result popup opens, so the counts and buttons
    // underneath already reflect the current inventory.
    SetGachaData();
    if (!_gachaEventInfo) return;
    if (_gachaEventInfo->GachaEventType == ::GachaEventType::RareBox) {
        GachaEventV1ResultPopup::Show(*_gachaEventInfo, rewardInfo);
    } else {
        // Every kind other than RareBox gets the capsule machine.
        GachaEventV2ResultPopup::Show(*_gachaEventInfo, rewardInfo);
    }
}

void GachaEventPopup::PlayGacha(int32_t drawCount) {
    if (_gachaEventInfo) Quest::QuestScreenNeighbours::RequestPlayGacha(_gachaEventInfo->Key(), drawCount);
}

void GachaEventPopup::OnClick_PlayGacha() { PlayGacha(1); }

void GachaEventPopup::OnClick_PlayGacha10() { PlayGacha(kManyDrawCount); }

void GachaEventPopup::OnClick_ShortCut() {
    if (_eventInfo) EventShortcutPopup::Show(*_eventInfo);
}

void GachaEventPopup::OnClick_ShowProbability() {
    if (_gachaEventInfo && _gachaEventInfo->RandomRewardInfo) ::UI::RandomRewardProbabilityPopup::Show(*_gachaEventInfo->RandomRewardInfo);
}

const EventDisp::EventHandlerList& GachaEventPopup::Handlers() const {
    // The list is built once and shared by all instances, so the handler works on the self it is
    // given and captures nothing.
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList().On(
        EventDisp::EventDpType::OnRewardEventGacha,
        [](GachaEventPopup& self, const std::shared_ptr<EventDisp::OnRewardEventGachaParam>& param) {
            // A missing param becomes a null reward; the result popups accept that and show their
            // "none" look.
            self.OnRewardEventGacha(param ? param->RewardInfo : nullptr);
        });
    return handlers;
}

void GachaEventPopup::OnDestroy() {
    // Instance is cleared only if it still points here, so destroying an older popup does not
    // unregister a newer one.
    if (Instance == this) Instance = nullptr;
    BasePopup::OnDestroy();
}

}  // namespace QARVO::Lobby::Event
