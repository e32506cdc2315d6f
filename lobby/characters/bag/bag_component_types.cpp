/*
 * Pairs both bag component classes with the names they are registered under; the panel's name is
 * the same text as BagPanel::Key.
 */
#include "lobby/characters/bag/bag_component_types.h"

#include "lobby/characters/bag/bag_panel.h"
#include "lobby/characters/bag/money_list_view.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Lobby::Bag {

void RegisterBagComponentTypes() {
    platform::ComponentTypes::Register<BagPanel>("BagPanel");
    platform::ComponentTypes::Register<MoneyListView>("MoneyListView");
}

}  // namespace QARVO::Lobby::Bag
