/*
 * Builds the table of growth-service operations for each of the three gear kinds. Each service
 * entry is a lambda that fetches its service when called, does nothing if there is none, and
 * otherwise starts the task without waiting for it. The tables share one shape, so the lambdas
 * adapt it to services that take fewer arguments. Installed() runs OfServices once, on first use,
 * yet the service lookup is repeated at every call, so a table can be built before its service
 * exists.
 */
#include "lobby/characters/gear/gear_calls.h"

#include <utility>

#include "app/services/service_manager.h"
#include "foundation/locale/locale_arg.h"
#include "platform/async/fire_and_forget.h"
#include "services/growth/equipment_service.h"
#include "services/growth/relic_service.h"
#include "services/growth/rune_service.h"
#include "ui/lobby_common/system_message_panel.h"

namespace QARVO::Lobby::Gear {
namespace {

// Callers get neither the result nor the end of the task; whatever must follow a call has to come
// through a callback argument or an event.
template <class T>
void Forget(platform::Task<T> task) {
    platform::FireAndForget(std::move(task), "gear screen service call");
}

// Returns a borrowed pointer straight from the registry, null when no service is set. The lambdas
// below test it before use and do not keep it.
Server::Service::EquipmentService* Parts() { return ServiceManager::Instance().EquipmentService.get(); }
Server::Service::RuneService* Runes() { return ServiceManager::Instance().RuneService.get(); }
Server::Service::RelicService* Relics() { return ServiceManager::Instance().RelicService.get(); }

// Converts each string into a LocaleArg, keeping the order. Without a panel instance the message
// is dropped.
void PushCodeToast(CodeLocale code, std::vector<std::string> args) {
    std::vector<LocaleArg> localeArgs(args.begin(), args.end());
    if (Common::SystemMessagePanel* panel = Common::SystemMessagePanel::Instance()) panel->PushMessage(code, localeArgs);
}

}  // namespace

template <>
GearCalls<PartsKind> GearCalls<PartsKind>::OfServices() {
    GearCalls calls;
    calls.Equip = [](uint8_t, CharacterRef character, Item item) {
        // FilterOf dereferences the item, so a null item has to stop here.
        if (!Parts() || !item) return;
        // Worked out before the call because the item is moved into it: the order in which
        // arguments are evaluated is not fixed, so reading *item there could meet an emptied
        // pointer.
        const ::EquipmentSlotType slotType = PartsKind::FilterOf(*item);
        Forget(Parts()->EuipEquipment(slotType, std::move(character), std::move(item)));
    };
    calls.Unequip = [](CharacterRef character, Item item) {
        if (Parts()) Forget(Parts()->UnEuipEquipment(std::move(character), std::move(item)));
    };
    calls.UnequipAll = [](CharacterRef character) {
        if (Parts()) Forget(Parts()->UnEuipAllEquipment(std::move(character)));
    };
    calls.AutoEquip = [](CharacterRef character, ::StatusType) {
        if (Parts()) Forget(Parts()->AutoEuipEquipment(std::move(character)));
    };
    // The callback is handed on to the service untouched; nothing here runs it, so without a
    // service it is simply discarded.
    calls.LevelUp = [](Item item, std::function<void()> done) {
        if (Parts()) Forget(Parts()->LevelUpEquipment(std::move(item), std::move(done)));
    };
    calls.Combine = [](std::vector<Item> materials) {
        if (Parts()) Forget(Parts()->CombineEquipment(std::move(materials)));
    };
    calls.CombineAll = [](bool includeSRank) {
        if (Parts()) Forget(Parts()->CombineEquipmentAll(includeSRank));
    };
    calls.Amplify = [](Item item) {
        // The table's Amplify carries only the item, so the service's second argument is always
        // null.
        if (Parts()) Forget(Parts()->AmplifyEquipment(std::move(item), nullptr));
    };
    calls.PushToast = PushCodeToast;
    return calls;
}

template <>
GearCalls<RuneKind> GearCalls<RuneKind>::OfServices() {
    GearCalls calls;
    // The slot is passed through as given, and the item is not tested, since nothing here
    // dereferences it.
    calls.Equip = [](uint8_t slot, CharacterRef character, Item item) {
        if (Runes()) Forget(Runes()->EuipRune(slot, std::move(character), std::move(item)));
    };
    calls.Unequip = [](CharacterRef character, Item item) {
        if (Runes()) Forget(Runes()->UnEuipRune(std::move(character), std::move(item)));
    };
    calls.UnequipAll = [](CharacterRef character) {
        if (Runes()) Forget(Runes()->UnEuipAllRune(std::move(character)));
    };
    calls.AutoEquip = [](CharacterRef character, ::StatusType filter) {
        if (Runes()) Forget(Runes()->AutoEuipRune(std::move(character), filter));
    };
    calls.LevelUp = [](Item item, std::function<void()> done) {
        if (Runes()) Forget(Runes()->LevelUpRune(std::move(item), std::move(done)));
    };
    calls.Combine = [](std::vector<Item> materials) {
        if (Runes()) Forget(Runes()->CombineRune(std::move(materials)));
    };
    calls.CombineAll = [](bool includeSRank) {
        if (Runes()) Forget(Runes()->CombineRuneAll(includeSRank));
    };
    calls.Amplify = [](Item item) {
        if (Runes()) Forget(Runes()->AmplifyRune(std::move(item), nullptr));
    };
    // Set for runes alone. In the other two tables Carve stays an empty std::function, which
    // throws when called, so a caller shared by the kinds must test it first.
    calls.Carve = [](Item item) {
        if (Runes()) Forget(Runes()->CarvingRune(std::move(item)));
    };
    calls.PushToast = PushCodeToast;
    return calls;
}

template <>
GearCalls<RelicKind> GearCalls<RelicKind>::OfServices() {
    GearCalls calls;
    calls.Equip = [](uint8_t slot, CharacterRef character, Item item) {
        if (Relics()) Forget(Relics()->EuipRelic(slot, std::move(character), std::move(item)));
    };
    calls.Unequip = [](CharacterRef character, Item item) {
        if (Relics()) Forget(Relics()->UnEuipRelic(std::move(character), std::move(item)));
    };
    calls.UnequipAll = [](CharacterRef character) {
        if (Relics()) Forget(Relics()->UnEuipAllRelic(std::move(character)));
    };
    calls.AutoEquip = [](CharacterRef character, ::StatusType filter) {
        if (Relics()) Forget(Relics()->AutoEuipRelic(std::move(character), filter));
    };
    calls.LevelUp = [](Item item, std::function<void()> done) {
        if (Relics()) Forget(Relics()->LevelUpRelic(std::move(item), std::move(done)));
    };
    calls.Combine = [](std::vector<Item> materials) {
        if (Relics()) Forget(Relics()->CombineRelic(std::move(materials)));
    };
    // The unnamed flag keeps the lambda in the shared signature; CombineRelicAll takes no
    // argument.
    calls.CombineAll = [](bool) {
        if (Relics()) Forget(Relics()->CombineRelicAll());
    };
    calls.Amplify = [](Item item) {
        if (Relics()) Forget(Relics()->AmplifyRelic(std::move(item), nullptr));
    };
    calls.PushToast = PushCodeToast;
    return calls;
}

}  // namespace QARVO::Lobby::Gear
