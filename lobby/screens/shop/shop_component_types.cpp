/*
 * Links the type names used by templates to the C++ component classes of the shop, summon and pass
 * screens. It is a single function with one registration per class and no state of its own. A new
 * component needs both its header among the includes and a line in the function.
 */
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
#include "lobby/screens/shop/exchange_cell_view.h"
#include "lobby/screens/shop/package_element.h"
#include "lobby/screens/shop/product_confirm_popup.h"
#include "lobby/screens/shop/shop_category_tab.h"
#include "lobby/screens/shop/shop_exchange_view.h"
#include "lobby/screens/shop/shop_luxury_view.h"
#include "lobby/screens/shop/shop_package_view.h"
#include "lobby/screens/shop/shop_panel.h"
#include "lobby/screens/shop/shop_popup.h"
#include "lobby/screens/shop/shop_view.h"
#include "lobby/screens/shop/shop_view_tab.h"
#include "lobby/screens/shop/summon_popup.h"
#include "lobby/screens/shop/summon_view.h"
#include "lobby/screens/shop/summon_view_tab.h"
#include "lobby/screens/shop/two_product_element.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Lobby::Shop {

// The strings are keys that templates refer to, so renaming a class does not by itself call for a
// new string; changing a string means changing the templates that use it.
void RegisterShopComponentTypes() {
    using platform::ComponentTypes;
    ComponentTypes::Register<OneProductElement>("OneProductElement");
    ComponentTypes::Register<PackageElement>("PackageElement");
    ComponentTypes::Register<TwoProductElement>("TwoProductElement");
    // The same text as ProductConfirmPopup::Path, which is passed to UI::OpenPopup. The two are
    // written out separately, so a change to one does not reach the other.
    ComponentTypes::Register<ProductConfirmPopup>("ProductConfirmPopup");
    ComponentTypes::Register<ShopPopup>("ShopPopup");
    // Class and key share this spelling. Altering only the string would register a different name
    // from the one templates use.
    ComponentTypes::Register<ShopViweTab>("ShopViweTab");
    ComponentTypes::Register<ShopCategoryTab>("ShopCategoryTab");
    ComponentTypes::Register<ShopView>("ShopView");
    ComponentTypes::Register<ShopExchangeView>("ShopExchangeView");
    ComponentTypes::Register<ShopLuxuryView>("ShopLuxuryView");
    ComponentTypes::Register<ShopPackageView>("ShopPackageView");
    // This class is declared in the global namespace, and plain name lookup reaches it from inside
    // Shop.
    ComponentTypes::Register<ExchangeCellView>("ExchangeCellView");
    // None of the includes is named after the six panels that follow this one, yet each is
    // registered under its own name like the rest.
    ComponentTypes::Register<ShopPanel>("ShopPanel");
    ComponentTypes::Register<BoxPanel>("BoxPanel");
    ComponentTypes::Register<FreePanel>("FreePanel");
    ComponentTypes::Register<MoneyPanel>("MoneyPanel");
    ComponentTypes::Register<WeeklyPackagePanel>("WeeklyPackagePanel");
    ComponentTypes::Register<MonthlyPackagePanel>("MonthlyPackagePanel");
    ComponentTypes::Register<FreePackagePanel>("FreePackagePanel");
    // The namespace is not part of the key: Summon::SummonView is registered as plain
    // "SummonView". Classes with equal short names in different namespaces would therefore need
    // different keys.
    ComponentTypes::Register<Summon::SummonView>("SummonView");
    ComponentTypes::Register<Summon::SummonViewTab>("SummonViewTab");
    ComponentTypes::Register<Summon::SummonPopup>("SummonPopup");
    ComponentTypes::Register<Pass::AttentionPulse>("AttentionPulse");
    ComponentTypes::Register<Pass::SeasonPassRewardElement>("SeasonPassRewardElement");
    ComponentTypes::Register<Pass::SeasonPassRewardView>("SeasonPassRewardView");
    // The pass popups are named without the Pass qualifier that the pass elements and reward views
    // carry, so follow each class's own namespace when adding a line.
    ComponentTypes::Register<SeasonPassPopup>("SeasonPassPopup");
    ComponentTypes::Register<Pass::GrowthFoundElement>("GrowthFoundElement");
    ComponentTypes::Register<Pass::GrowthFoundRewardView>("GrowthFoundRewardView");
    ComponentTypes::Register<GrowthFoundPopup>("GrowthFoundPopup");
    ComponentTypes::Register<Pass::MonthlyFeeElement>("MonthlyFeeElement");
    ComponentTypes::Register<MonthlyFeePopup>("MonthlyFeePopup");
    // These two come from headers in the pass folder but live in the MainView namespace.
    ComponentTypes::Register<MainView::PassPackageElement>("PassPackageElement");
    ComponentTypes::Register<MainView::PassPackagePanel>("PassPackagePanel");
}

}  // namespace QARVO::Lobby::Shop
