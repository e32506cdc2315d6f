/*
 * Checks which request, if any, a tap in the party setup popup leads to. A test arranges the party
 * with Own, calls one of the popup's tap handlers and compares the recorded requests with the
 * expected list. The recording functions leave the player cache alone, so a recorded request does
 * not itself change the party.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lobby/characters/character_requests.h"
#include "lobby/characters/select/character_setup_popup.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"

namespace {

using QARVO::Lobby::CharacterPanel::CharacterRequests;
using QARVO::Lobby::CharacterPanel::Select::CharacterSetupPopup;
using QARVO::Model::DB::Character;

// The party setup's taps over a fixture player, with every request to the character service recorded
// as ("equip", id, slot) or ("unequip", "", slot) instead of sent.
class PartySlotFillingTest : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    // The defaulted comparison lets EXPECT_EQ compare whole lists, so an extra or missing request
    // fails just as a wrong one does.
    struct Request {
        std::string kind;
        std::string id;
        int slot;
        friend bool operator==(const Request&, const Request&) = default;
    };

    PartySlotFillingTest() {
        auto& requests = CharacterRequests::Installed();
        requests.EquipCharacter = [this](const CharacterRequests::CharacterRef& character, uint8_t slot) {
            sent.push_back({"equip", character->Id, slot});
        };
        requests.UnEquipCharacter = [this](uint8_t slot) { sent.push_back({"unequip", "", slot}); };
        popup = &platform::SceneObject::Create("party setup").AddComponent<CharacterSetupPopup>();
    }
    ~PartySlotFillingTest() override {
        // The installed functions hold this fixture's address, so they have to go before it does.
        // A call after that would write to a destroyed list.
        CharacterRequests::Reset();
    }

    // Slot 0 means owned but outside the party. For another slot the same object goes into both
    // caches, so the two agree on it.
    void Own(const std::string& id, uint8_t slot = 0) {
        auto character = std::make_shared<Character>(id);
        character->EquippedSlot = slot;
        MyInfo::Characters().Set(id, character);
        if (slot) MyInfo::EquippedCharacters().Set(slot, character);
    }

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
    CharacterSetupPopup* popup = nullptr;
    std::vector<Request> sent;
};

TEST_F(PartySlotFillingTest, AnOwnedNonMemberFillsTheLowestFreeSlot) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, uint8_t>> party;
        std::vector<Request> sent;
    };
    // With slots 1 and 3 held, the request must be for 2. Counting the members and adding one
    // would give 3, so this case tells a search for the lowest gap from a simple count.
    const std::vector<Case> cases = {
        {"empty party", {}, {{"equip", "9", 1}}},
        {"slot 1 held", {{"1", 1}}, {{"equip", "9", 2}}},
        {"slot 2 freed first", {{"1", 1}, {"3", 3}}, {{"equip", "9", 2}}},
        {"only slot 3 free", {{"1", 1}, {"2", 2}}, {{"equip", "9", 3}}},
        {"full party changes nothing", {{"1", 1}, {"2", 2}, {"3", 3}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup is shared by all cases, so the cache and the record start afresh; members left
        // from an earlier case would still hold their slots.
        MyInfo::Cache() = PlayerCache();
        sent.clear();
        for (const auto& [id, slot] : c.party) Own(id, slot);
        Own("9");
        popup->OnClickSelected(MyInfo::Characters().Get("9"));
        EXPECT_EQ(sent, c.sent);
    }
}

TEST_F(PartySlotFillingTest, ACharacterNotOwnedOrInThePartyChangesNothing) {
    Own("1", 1);
    // This character never enters the player cache, so it is not owned. Slots 2 and 3 are free for
    // both taps, so a full party cannot be the reason that nothing is sent.
    popup->OnClickSelected(std::make_shared<Character>("7"));
    popup->OnClickSelected(MyInfo::Characters().Get("1"));
    EXPECT_TRUE(sent.empty());
}

TEST_F(PartySlotFillingTest, ASlotTapTakesItsCharacterOutAndAnEmptySlotDoesNothing) {
    Own("1", 1);
    // The empty slot is tapped first, and anything it sent would stand in the list before the one
    // request expected.
    popup->OnClickMiniSlot(CharacterSlotType::Slot2);
    popup->OnClickMiniSlot(CharacterSlotType::Slot1);
    EXPECT_EQ(sent, (std::vector<Request>{{"unequip", "", 1}}));
}

}  // namespace
