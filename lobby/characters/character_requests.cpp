/*
 * Turns calls on a replaceable set of std::function members into requests to the current player's
 * character service. Seven of them go through Send, which starts the operation and drops its
 * result; AutoRankUp calls the service directly because its caller needs the answer. Installed()
 * holds the one shared set.
 */
#include "lobby/characters/character_requests.h"

#include <utility>

#include "app/services/player_services.h"
#include "app/services/service_manager.h"
#include "platform/async/fire_and_forget.h"

namespace QARVO::Lobby::CharacterPanel {
namespace {

using Server::Service::CharacterService;

// Looked up afresh for each request, so the installed handlers follow a change of player. Null
// when there is no player, and then a request does nothing.
CharacterService* Service() {
    auto& player = ServiceManager::Instance().Player;
    return player ? &player->Characters : nullptr;
}

template <class Call>
void Send(const char* what, Call call) {
    // The lambda runs before Send returns, so its by-reference captures are alive while it builds
    // the request.
    if (CharacterService* service = Service()) platform::FireAndForget(call(*service), what);
}

CharacterRequests ServiceRequests() {
    CharacterRequests requests;
    requests.EquipCharacter = [](const CharacterRequests::CharacterRef& character, uint8_t slot) {
        Send("equip character", [&](CharacterService& service) { return service.EquipCharacter(character, slot); });
    };
    requests.UnEquipCharacter = [](uint8_t slot) {
        Send("unequip character", [&](CharacterService& service) { return service.UnEquipCharacter(slot); });
    };
    requests.LevelUp = [](const CharacterRequests::CharacterRef& character) {
        Send("character level-up", [&](CharacterService& service) { return service.LevelUp(character); });
    };
    requests.LevelUpMax = [](const CharacterRequests::CharacterRef& character) {
        Send("character max level-up", [&](CharacterService& service) { return service.LevelUpMax(character); });
    };
    requests.ResetLevel = [](const CharacterRequests::CharacterRef& character) {
        Send("character level reset", [&](CharacterService& service) { return service.ResetLevel(character); });
    };
    requests.RankUp = [](const CharacterRequests::CharacterRef& character) {
        Send("character rank-up", [&](CharacterService& service) { return service.RankUp(character); });
    };
    requests.MarkCharacter = [](const std::string& characterId) {
        Send("mark character", [&](CharacterService& service) { return service.MarkCharacter(characterId); });
    };
    // Without a player this answers false, the same as when the service started nothing.
    requests.AutoRankUp = [] {
        CharacterService* service = Service();
        return service && service->AutoRankUp();
    };
    return requests;
}

}  // namespace

CharacterRequests& CharacterRequests::Installed() {
    // Built on the first call. Callers share this object by reference, so a replaced member takes
    // effect for all of them.
    static CharacterRequests installed = ServiceRequests();
    return installed;
}

// Assigns into the same object, so references taken earlier stay valid and reach the service
// handlers again.
void CharacterRequests::Reset() { Installed() = ServiceRequests(); }

}  // namespace QARVO::Lobby::CharacterPanel
