/*
 * Routes dispatcher events to the elements of the top bar. Awake indexes the elements by type and
 * then registers with the dispatcher; after that each handler reaches its element through Element,
 * which can return null. ChangeTopInfo decides what is visible, while the value refreshes also
 * reach hidden elements, so those are not left behind when they are shown again.
 */
#include "lobby/shell/top/lobby_top_main.h"

#include "foundation/event_disp/params/lobby_params.h"
#include "foundation/event_disp/params/reward_params.h"
#include "lobby/shell/top/character_soul_element.h"
#include "lobby/shell/top/money_detail.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/layout_rebuilder.h"
#include "player/goods/reward_info.h"

namespace QARVO::Lobby::MainView::Top {
namespace {
using EventDisp::EventDpType;
}

// Built on the first call and shared by all instances, as it holds member pointers and no object.
// Spending money and an explicit refresh use the same handler.
const EventDisp::EventHandlerList& LobbyTopMain::Handlers() const {
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList()
                                                            .On(EventDpType::ServiceReady, &LobbyTopMain::OnServiceReady)
                                                            .On(EventDpType::OnChangeTopInfo, &LobbyTopMain::OnChangeTopInfo)
                                                            .On(EventDpType::OnRewardEnd, &LobbyTopMain::OnRewardEnd)
                                                            .On(EventDpType::OnUseMoney, &LobbyTopMain::OnRefreshTop)
                                                            .On(EventDpType::OnRefreshTop, &LobbyTopMain::OnRefreshTop)
                                                            .On(EventDpType::OnRefreshCharacterSoul, &LobbyTopMain::OnRefreshCharacterSoul)
                                                            .On(EventDpType::OnShowMoneyDetail, &LobbyTopMain::OnShowMoneyDetail);
    return handlers;
}

void LobbyTopMain::Awake() {
    for (const auto& element : _elements) {
        // If two listed elements have the same type, the later one takes the place in the map and
        // the earlier one is no longer reached.
        if (TopInfoElement* live = element.Get()) _topInfoElements[live->TopInfoType()] = element;
    }
    // Registration comes after the loop, so no handler runs against a half-filled map.
    EventDisp::EventDispatcher::Instance().Register(*this);
}

void LobbyTopMain::OnDestroy() { EventDisp::EventDispatcher::Instance().Unregister(*this); }

TopInfoElement* LobbyTopMain::Element(TopInfoType type) const {
    const auto found = _topInfoElements.find(type);
    return found == _topInfoElements.end() ? nullptr : found->second.Get();
}

void LobbyTopMain::ChangeTopInfo(TopInfoType topInfoType) {
    // A repeated request does no work. As _curType starts at Undefined, a first request for
    // Undefined also ends here.
    if (topInfoType == _curType) return;
    _curType = topInfoType;
    for (const auto& member : platform::EnumMembers<TopInfoType>()) {
        TopInfoElement* element = Element(member.value);
        if (!element) continue;
        // An element shows when all its bits are in the requested set. For the set 0110, type 0010
        // leaves 0 and is shown, while 1010 leaves 1000 and is hidden.
        const bool visible = (static_cast<int32_t>(member.value) & ~static_cast<int32_t>(_curType)) == 0;
        // Stamina is hidden through its canvas group and its object is left active, because its
        // countdown lives in Update.
        if (auto* stamina = dynamic_cast<StaminaElement*>(element)) stamina->ToggleShow(visible);
        else element->Owner().SetActive(visible);
    }
    // Rebuilt once, after all elements have their new state.
    if (platform::RectTransform* rect = _elementsRect.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void LobbyTopMain::SetData(bool login) {
    for (const auto& member : platform::EnumMembers<TopInfoType>()) {
        if (TopInfoElement* element = Element(member.value)) element->SetData(login);
    }
}

void LobbyTopMain::SetData(TopInfoType type) {
    // The type is looked up as it stands: a value that combines several types is not split into
    // its parts.
    if (TopInfoElement* element = Element(type)) element->SetData(false);
}

void LobbyTopMain::OnServiceReady(std::shared_ptr<EventDisp::EventParamType> /*param*/) { SetData(true); }

void LobbyTopMain::OnChangeTopInfo(std::shared_ptr<EventDisp::ChangeTopInfoParam> param) {
    if (param) ChangeTopInfo(param->TopInfoType);
}

void LobbyTopMain::OnRewardEnd(std::shared_ptr<EventDisp::OnRewardEndParam> param) {
    if (!param) return;
    for (const auto& member : platform::EnumMembers<TopInfoType>()) {
        // The raw pointer is kept alive by param, so an element must not hold on to it after the
        // call. A null reward is treated as a plain refresh.
        if (TopInfoElement* element = Element(member.value)) element->RefreshValue(param->RewardInfo.get(), param->UseIncomeGold);
    }
}

void LobbyTopMain::OnRefreshTop(std::shared_ptr<EventDisp::RefreshTopInfoParam> param) {
    if (param) SetData(param->TopInfoType);
}

void LobbyTopMain::OnRefreshCharacterSoul(std::shared_ptr<EventDisp::RefreshTopCharacterSoulParam> param) {
    // The cast gives null both for an absent element and for one of another class, so one check
    // below covers the two.
    auto* soul = dynamic_cast<CharacterSoulElement*>(Element(TopInfoType::CharacterSoul));
    if (soul && param) soul->Refresh(param->Character);
}

void LobbyTopMain::OnShowMoneyDetail(std::shared_ptr<EventDisp::EventParamType> /*param*/) {
    Top::MoneyDetail* detail = _moneyDetail.Get();
    if (!detail) return;
    detail->Owner().SetActive(true);
    detail->Show(::MoneyType::Jewel);
}

}  // namespace QARVO::Lobby::MainView::Top
