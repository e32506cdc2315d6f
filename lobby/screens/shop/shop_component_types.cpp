#include "lobby/screens/shop/shop_component_types.h"

#include "lobby/screens/pass/attention_pulse.h"
#include "lobby/screens/pass/growth_found_element.h"
#include "lobby/screens/pass/growth_found_popup.h"
#include "lobby/screens/pass/growth_found_reward_view.h"
#include "lobby/screens/pass/monthly_fee_element.h"
#include "lobby/screens/pass/monthly_fee_popup.h"
#include "lobby/screens/pass/pass_package_element.h"
#include "lobby/screens/pass/pass_package_panel.h"
#include "lobby/screens/pass/season_pass_popup.h"
#include "lobby/screens/pass/season_pass_reward_element.h"
#include "lobby/screens/pass/season_pass_reward_view.h"
#include "lobby/screens/shop/one_product_element.h"
#include "lobby/screens/shop/package_element.h"
#include "lobby/screens/shop/summon_popup.h"
#include "lobby/screens/shop/summon_view.h"
#include "lobby/screens/shop/summon_view_tab.h"
#include "lobby/screens/shop/two_product_element.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Lobby::Shop {

void RegisterShopComponentTypes() {
    using platform::ComponentTypes;
    ComponentTypes::Register<OneProductElement>("OneProductElement");
    ComponentTypes::Register<PackageElement>("PackageElement");
    ComponentTypes::Register<TwoProductElement>("TwoProductElement");
    ComponentTypes::Register<Summon::SummonView>("SummonView");
    ComponentTypes::Register<Summon::SummonViewTab>("SummonViewTab");
    ComponentTypes::Register<Summon::SummonPopup>("SummonPopup");
    ComponentTypes::Register<Pass::AttentionPulse>("AttentionPulse");
    ComponentTypes::Register<Pass::SeasonPassRewardElement>("SeasonPassRewardElement");
    ComponentTypes::Register<Pass::SeasonPassRewardView>("SeasonPassRewardView");
    ComponentTypes::Register<SeasonPassPopup>("SeasonPassPopup");
    ComponentTypes::Register<Pass::GrowthFoundElement>("GrowthFoundElement");
    ComponentTypes::Register<Pass::GrowthFoundRewardView>("GrowthFoundRewardView");
    ComponentTypes::Register<GrowthFoundPopup>("GrowthFoundPopup");
    ComponentTypes::Register<Pass::MonthlyFeeElement>("MonthlyFeeElement");
    ComponentTypes::Register<MonthlyFeePopup>("MonthlyFeePopup");
    ComponentTypes::Register<MainView::PassPackageElement>("PassPackageElement");
    ComponentTypes::Register<MainView::PassPackagePanel>("PassPackagePanel");
}

}  // namespace QARVO::Lobby::Shop
