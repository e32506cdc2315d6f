/*
 * Declares the state of the top bar: the set of types asked for last, and a map from type to
 * element that Awake builds from the bound list. Event handlers and direct callers go through the
 * same public methods, so both follow the same rules.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/top_info_type.h"
#include "lobby/shell/top/top_info_element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::EventDisp {
// Declarations are enough here, since the handlers take these types only through shared_ptr.
class ChangeTopInfoParam;
class OnRewardEndParam;
class RefreshTopInfoParam;
class RefreshTopCharacterSoulParam;
}  // namespace QARVO::EventDisp

namespace QARVO::Lobby::MainView::Top {

class MoneyDetail;

// The lobby's top bar: it shows exactly the balances the current screen asks for, refreshes them when
// money is spent or stamina grows, and animates them after a reward. Main thread only.
class LobbyTopMain : public platform::Component, public EventDisp::EventSubscriber {
public:
    // The argument is a set of bits, so one value can ask for several elements at once.
    void ChangeTopInfo(TopInfoType topInfoType);
    // Refreshes all elements; login set to true makes the stamina element ask its service for the
    // stamina due.
    void SetData(bool login);
    void SetData(TopInfoType type);
    TopInfoType CurrentType() const { return _curType; }
    // Null when no element of this type was listed or the element is gone, so check the result at
    // each use.
    TopInfoElement* Element(TopInfoType type) const;
    Top::MoneyDetail* Detail() const { return _moneyDetail.Get(); }

    const EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_elements", &LobbyTopMain::_elements)
            .Reference("_moneyDetail", &LobbyTopMain::_moneyDetail)
            .Reference("_elementsRect", &LobbyTopMain::_elementsRect);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnServiceReady(std::shared_ptr<EventDisp::EventParamType> param);
    void OnChangeTopInfo(std::shared_ptr<EventDisp::ChangeTopInfoParam> param);
    void OnRewardEnd(std::shared_ptr<EventDisp::OnRewardEndParam> param);
    void OnRefreshTop(std::shared_ptr<EventDisp::RefreshTopInfoParam> param);
    void OnRefreshCharacterSoul(std::shared_ptr<EventDisp::RefreshTopCharacterSoulParam> param);
    void OnShowMoneyDetail(std::shared_ptr<EventDisp::EventParamType> param);

    // Read once, in Awake; an entry added later does not reach the map.
    std::vector<platform::Ref<TopInfoElement>> _elements;
    platform::Ref<Top::MoneyDetail> _moneyDetail;
    platform::Ref<platform::RectTransform> _elementsRect;
    // Until the first ChangeTopInfo with another value, the elements keep the visibility they
    // started with.
    TopInfoType _curType = TopInfoType::Undefined;
    std::map<TopInfoType, platform::Ref<TopInfoElement>> _topInfoElements;
};

}  // namespace QARVO::Lobby::MainView::Top
