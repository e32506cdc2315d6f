/*
 * Tests content icons and party slots one at a time, each made from a JSON template by a helper of
 * the fixture. Icons are checked through their lock, the callback they run and the toasts they
 * push, which the fixture records in a list instead of showing them. Slots are checked through the
 * message key and the tap count, with frames run between taps to let time pass. An icon needs Init
 * and then Refesh before its lock is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assembly/lobby/lobby_component_types.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/locale/locale_manager.h"
#include "lobby/shell/main/content_icon.h"
#include "lobby/shell/main/lobby_party_slots.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/templates/ui_template.h"
#include "player/db/character.h"
#include "player/db/map_clear.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "services/neighbours/service_neighbours.h"
#include "support/frames.h"

namespace {

using QARVO::Lobby::MainView::CharacterLobbySlotElement;
using QARVO::Lobby::MainView::UIContentIcon;
using QARVO::Server::Service::ServiceNeighbours;


// Content icons and party slots made from small templates, with the toasts written down.
class LobbyWidgets : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    // The global dispatcher, locale and service functions are reset before use, so nothing from an
    // earlier test is left in them. The locale is initialised before its text file is loaded.
    LobbyWidgets() {
        QARVO::EventDisp::EventDispatcher::Instance().Release();
        QARVO::Lobby::RegisterComponentTypes();
        LocaleManager::Instance().Release();
        LocaleManager::Instance().Init(platform::SystemLanguage::English);
        LocaleManager::Instance().LoadFile("Locale", LocaleManager::Type::Runtix_Resource);
        ServiceNeighbours::Installed() = {};
        // Writes down the name of the toast's code and drops its arguments. The lambda holds this
        // fixture's address, so it must not stay installed after the fixture is gone.
        ServiceNeighbours::Installed().PushToast = [this](CodeLocale code, const std::vector<std::string>&) {
            toasts.push_back(platform::EnumToString(code));
        };
    }
    // Removes the toast function that points into this object.
    ~LobbyWidgets() override {
        ServiceNeighbours::Installed() = {};
    }

    // Puts the kind into the template as text, so a test can also pass an empty or wrongly written
    // kind. The button path is empty because the Button sits on the same object as the icon.
    UIContentIcon& Icon(const std::string& kind) {
        const std::string text = R"({"name": "Icon", "components": [{"type": "Button"}, {"type": "UIContentIcon", "_button": "", "_lock": "Lock",
            "_ContentIconType": ")" + kind + R"("}], "children": [{"name": "Lock"}]})";
        auto made = platform::UiTemplate::Parse("Icon", text);
        UIContentIcon* icon = made ? made->Instantiate<UIContentIcon>(nullptr) : nullptr;
        EXPECT_NE(icon, nullptr);
        return *icon;
    }

    // The image and the button share the child "Character", and the speech bubble is a separate
    // child with its own text.
    CharacterLobbySlotElement& Slot() {
        auto made = platform::UiTemplate::Parse("Slot", R"({"name": "Slot", "components": [{"type": "CharacterLobbySlotElement", "_slotType": "Slot2",
            "_characterImage": "Character", "_slotBt": "Character", "_messagePanel": "Bubble", "_messageText": "Bubble/Text"}],
            "children": [{"name": "Character", "components": [{"type": "Image"}, {"type": "Button"}]},
                         {"name": "Bubble", "components": [{"type": "CanvasGroup"}], "children": [{"name": "Text", "components": [{"type": "QvText"}]}]}]})");
        CharacterLobbySlotElement* slot = made ? made->Instantiate<CharacterLobbySlotElement>(nullptr) : nullptr;
        EXPECT_NE(slot, nullptr);
        return *slot;
    }

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
    std::vector<std::string> toasts;
};

TEST_F(LobbyWidgets, TheRankingIconOpensOnlyAfterTheTenthStage) {
    UIContentIcon& icon = Icon("Ranking");
    int opened = 0;
    icon.Init([&opened] { ++opened; });
    icon.Refesh();
    // With an empty cache the stage is not cleared, so the click pushes a toast and the callback
    // is not run.
    ASSERT_TRUE(icon.IsLocked());
    icon.OnClick_Icon();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(toasts, std::vector<std::string>{"Service_UI_IconLock_10CH"});
    auto clear = std::make_shared<QARVO::Model::DB::MapClear>();
    // Storing a record for this map is all that opens the icon; no other field of the record is
    // set.
    clear->MapDetailId = UIContentIcon::RankingOpenMap;
    MyInfo::MapClears().Set(clear->MapDetailId, clear);
    // The lock is worked out again here, now that the clear is in the cache.
    icon.Refesh();
    icon.OnClick_Icon();
    EXPECT_EQ(opened, 1);
}

TEST_F(LobbyWidgets, LockedIconsByKind) {
    struct Case {
        const char* kind;
        bool locked;
        std::vector<std::string> toasts;
    };
    // Being locked and giving a toast are separate matters: Friend is locked without one. An empty
    // kind and "shop" in lower case do not match a known locked kind, so they stay open.
    const std::vector<Case> cases = {
        {"Friend", true, {}},
        {"Shop", false, {}},
        {"", false, {}},
        {"shop", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        toasts.clear();
        UIContentIcon& icon = Icon(c.kind);
        // The callback is empty, so clicking an open icon must also work with nothing to call.
        icon.Init({});
        icon.Refesh();
        EXPECT_EQ(icon.IsLocked(), c.locked);
        icon.OnClick_Icon();
        EXPECT_EQ(toasts, c.toasts) << "the friend icon stays silent; an open icon shows nothing";
    }
}

TEST_F(LobbyWidgets, TheFifthQuickTapSaysTheCommonLine) {
    CharacterLobbySlotElement& slot = Slot();
    slot.SetData(std::make_shared<QARVO::Model::DB::Character>("chara_ember"));
    std::vector<std::string> keys;
    for (int tap = 0; tap < 5; ++tap) {
        slot.OnClick_Slot();
        keys.push_back(slot.MessageKey());
        // Six frames between taps are short enough for the taps to count as one quick series.
        loop.RunFrames(6, kFrame);
    }
    // A result of 0 from rfind with start 0 means the key begins with this prefix. The ending is
    // left open, since the test does not fix which line is picked.
    for (int tap = 0; tap < 4; ++tap) EXPECT_EQ(keys[tap].rfind("Lobby_Character_Message_chara_ember_2_", 0), 0U) << keys[tap];
    // The fifth tap, at index 4, gives a key without the "_2_" part that the first four have.
    EXPECT_EQ(keys[4], "Lobby_Character_Message_chara_ember");
    EXPECT_TRUE(slot.IsCommonMessagePlaying());
    slot.OnClick_Slot();
    EXPECT_EQ(slot.MessageKey(), "Lobby_Character_Message_chara_ember") << "taps during the common line are ignored";
    // 300 frames are enough for the common line to end, which also ends the time in which taps are
    // ignored.
    loop.RunFrames(300, kFrame);
    EXPECT_FALSE(slot.IsCommonMessagePlaying());
}

TEST_F(LobbyWidgets, ASlowTapStartsTheCountAgainAndAnEmptySlotIgnoresTaps) {
    CharacterLobbySlotElement& slot = Slot();
    slot.SetData(std::make_shared<QARVO::Model::DB::Character>("chara_frost"));
    slot.OnClick_Slot();
    slot.OnClick_Slot();
    EXPECT_EQ(slot.ClickCount(), 2);
    // 70 frames are longer than the pause a series allows, so the next tap counts as 1 and not as
    // 3.
    loop.RunFrames(70, kFrame);
    slot.OnClick_Slot();
    EXPECT_EQ(slot.ClickCount(), 1);
    // With no character in the slot the tap is dropped before it is counted, so the count stays at
    // 1.
    slot.SetData(nullptr);
    slot.OnClick_Slot();
    EXPECT_EQ(slot.ClickCount(), 1);
}

}  // namespace
