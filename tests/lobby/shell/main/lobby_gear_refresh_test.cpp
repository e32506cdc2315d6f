/*
 * Sends gear and character events to a lobby main screen and checks what it recomputes: the
 * combine tables, the badge tree and the party's battle power. The fixture fills the player cache,
 * replaces the stat builder with one that reads a plain number, and builds the derived data before
 * the screen exists. Each test then changes the cache or that number and sends one or more events.
 * Since the derived data is not recomputed by the change itself, a new result shows that the event
 * was handled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assembly/lobby/lobby_component_types.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/character_params.h"
#include "foundation/event_disp/params/equipment_params.h"
#include "lobby/screens/main/lobby_daily_steps.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "lobby/shell/red_dot/red_dot_factory.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "lobby_main_tables.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "player/combine/combine_helper.h"
#include "player/db/character.h"
#include "player/db/equipment.h"
#include "player/db/mail.h"
#include "player/db/rune.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "support/frames.h"
#include "ui/helpers/shortcut_screens.h"

namespace {

using QARVO::Lobby::LobbyDailySteps;
using QARVO::Lobby::LobbyMain;
using QARVO::Lobby::Common::CharacterStatManager;
using QARVO::Lobby::RedDot::RedDotManager;
using QARVO::Lobby::RedDot::RedDotType;
using QARVO::EventDisp::EventDpType;
using GearCombine = EnhanceHelper::CombineHelper;
namespace GearDB = QARVO::Model::DB;

// Writes down the growth presentations the lobby opens.
class GrowthScreensStub : public IShortcutScreens {
public:
    // Refers to the fixture's list, so the fixture uninstalls these screens before the list goes
    // away.
    explicit GrowthScreensStub(std::vector<std::string>& shown) : shown_(shown) {}
    void ShowShop(ShopCategoryType, bool) override {}
    void ShowCharacterInfo(CharacterSlotType, const std::string&) override {}
    void ShowEquip(Gear, const std::shared_ptr<GearDB::Character>&) override {}
    void ShowMapInfo(const QARVO::StaticData::MapDetailInfo&, bool) override {}
    void ShowModeSelect(ModeSelect) override {}
    void ShowSummon(ShopSubCategoryType) override {}
    void ShowPartySetup() override {}
    void ShowDailyQuest() override {}
    void ShowPatrol() override {}
    void ShowRankUp(Gear) override {}
    // The prefix tells the two presentations apart, so opening the wrong one fails the comparison
    // with "rank-up hero".
    void ShowCharacterRankUp(const std::shared_ptr<GearDB::Character>& character) override { shown_.push_back("rank-up " + character->Id); }
    void ShowCharacterUnlock(const std::shared_ptr<GearDB::Character>& character) override { shown_.push_back("unlock " + character->Id); }

private:
    std::vector<std::string>& shown_;
};

// A lobby main screen alone over a party of one ("hero"), its battle power read from `power` per
// character, and two rare gloves owned: a third makes the gloves combinable.
class LobbyGearRefresh : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    static void SetUpTestSuite() { ASSERT_TRUE(LoadLobbyMainTables()); }

    // Cache, combine tables and character stats are all filled before the lobby component is
    // created, so it starts from a consistent player. The closing frame lets the component start.
    LobbyGearRefresh() {
        QARVO::EventDisp::EventDispatcher::Instance().Release();
        QARVO::Lobby::RegisterComponentTypes();
        IShortcutScreens::Install(std::make_unique<GrowthScreensStub>(shown));
        LobbyDailySteps::Installed() = {};
        // Only this step is filled in, and it reports that no level was gained; the other steps
        // stay empty.
        LobbyDailySteps::Installed().AccountLevelUp = [] { return platform::Task<bool>::FromResult(false); };
        savedBuilder = CharacterStatManager::StatBuilder();
        // The builder reads heroPower each time it runs, so a test changes the hero's power by
        // assigning the member and causing a recalculation. Every other character gets 10.
        CharacterStatManager::StatBuilder() = [this](StatusComponent&, const GearDB::Character& character) {
            return character.Id == "hero" ? heroPower : 10.0f;
        };
        hero = std::make_shared<GearDB::Character>("hero");
        outsider = std::make_shared<GearDB::Character>("outsider");
        MyInfo::Characters().Set(hero->Id, hero);
        MyInfo::Characters().Set(outsider->Id, outsider);
        // The hero alone is placed in the party. The outsider is owned but not equipped, which is
        // what the wearer cases rely on.
        MyInfo::EquippedCharacters().Set(1, hero);
        Glove(1, "");
        Glove(2, "");
        GearCombine::RefreshPartsData();
        CharacterStatManager::Instance().RefreshAll();
        lobby = &platform::SceneObject::Create("Lobby").AddComponent<LobbyMain>();
        loop.RunFrames(1, kFrame);
    }
    // The installed builder captures this fixture and is shared by the whole process, so the saved
    // one must be put back before the fixture is destroyed.
    ~LobbyGearRefresh() override {
        CharacterStatManager::StatBuilder() = savedBuilder;
        LobbyDailySteps::Installed() = {};
        IShortcutScreens::Install(nullptr);
        GearCombine::RefreshPartsData();
    }

    // Adds a level 1 rare glove to the player cache under its serial and returns it. An empty
    // wearer leaves it unequipped; otherwise it sits in slot 1 of that character. The combine
    // tables are not rebuilt here, so GlovesCombine keeps its old answer until something refreshes
    // them.
    static std::shared_ptr<GearDB::Equipment> Glove(int64_t serial, const std::string& wearer) {
        auto glove = std::make_shared<GearDB::Equipment>("Eq_Parts_Glove_01");
        glove->Serial = serial;
        glove->GradeNo = static_cast<uint8_t>(::Grade::Rare);
        glove->Level = 1;
        if (!wearer.empty()) {
            glove->EquippedCharacterId = wearer;
            glove->EquippedSlot = 1;
        }
        MyInfo::Equipments().Set(serial, glove);
        return glove;
    }
    static void Send(EventDpType type, std::shared_ptr<QARVO::EventDisp::EventParamType> param) {
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(type, param);
    }
    // Answers from the tables as last built, not from the cache directly.
    static bool GlovesCombine() { return GearCombine::CanPartsCombine(::EquipmentSlotType::Glove, ::Grade::Rare); }

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
    LobbyMain* lobby = nullptr;
    std::vector<std::string> shown;
    std::shared_ptr<GearDB::Character> hero, outsider;
    float heroPower = 100;
    CharacterStatManager::Builder savedBuilder;
};

TEST_F(LobbyGearRefresh, EnteringAfterLoadingBuildsTheBadgeTreeAndTheCombineTables) {
    // Added after the constructor built the tables, so they still count two gloves. Only a rebuild
    // on entry can make GlovesCombine true below.
    Glove(3, "");
    auto unread = std::make_shared<GearDB::Mail>();
    MyInfo::Mails().Set("welcome", unread);

    // LoadingComplete is sent without a parameter, and the screen must enter by itself: this test
    // never calls OnEnter.
    Send(EventDpType::LoadingComplete, nullptr);
    loop.RunFrames(2, kFrame);

    EXPECT_TRUE(QARVO::Lobby::RedDot::RedDotFactory::IsInited);
    EXPECT_TRUE(GlovesCombine());
    ASSERT_NE(RedDotManager::Instance().FindModel(RedDotType::MailIcon), nullptr);
    // One mail in the cache gives a count of exactly 1 on the mail badge.
    EXPECT_EQ(RedDotManager::Instance().FindModel(RedDotType::MailIcon)->RedDotCount, 1);
    EXPECT_TRUE(lobby->IsOnEnter());
}

// Every gear event rebuilds the combine tables from the cache as it now stands.
TEST_F(LobbyGearRefresh, GearEventsRebuildTheCombineTables) {
    struct GearEventCase {
        const char* name;
        EventDpType type;
        // A function rather than a ready parameter, because the third glove is created anew for
        // each case and some events carry it.
        std::function<std::shared_ptr<QARVO::EventDisp::EventParamType>(const std::shared_ptr<GearDB::Equipment>&)> param;
    };
    const std::vector<GearEventCase> cases = {
        {"equip", EventDpType::OnEquipEquipment,
         [this](const auto&) {
             auto p = std::make_shared<QARVO::EventDisp::OnEquipEquipmentParam>();
             p->character = hero;
             return p;
         }},
        {"enhance", EventDpType::OnEnhanceEquipment,
         [](const auto& glove) {
             auto p = std::make_shared<QARVO::EventDisp::OnEnhanceEquipmentParam>();
             p->NewEquipment = glove;
             return p;
         }},
        {"amplify", EventDpType::OnAmplifyingEquipment,
         [](const auto& glove) {
             auto p = std::make_shared<QARVO::EventDisp::OnAmplifyingEquipmentParam>();
             p->NewEquipment = glove;
             return p;
         }},
        {"sweep", EventDpType::OnSweepComplete, [](const auto&) { return nullptr; }},
        {"purchase", EventDpType::OnPurchase, [](const auto&) { return nullptr; }},
    };
    for (const GearEventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts each case back to two gloves with tables to match. Without this the first case
        // would leave the gloves combinable and the later ones would prove nothing.
        MyInfo::Equipments().Remove(3);
        GearCombine::RefreshPartsData();
        ASSERT_FALSE(GlovesCombine());
        const auto third = Glove(3, "");
        // No frame is run between the message and the check, so the tables must be rebuilt while
        // the message is being handled.
        Send(c.type, c.param(third));
        EXPECT_TRUE(GlovesCombine());
    }
}

TEST_F(LobbyGearRefresh, AnImprovedPieceShowsTheChangeOnlyOnAPartyMember) {
    struct WearerCase {
        const char* name;
        bool rune;
        const char* wearer;
        bool shown;
    };
    const std::vector<WearerCase> cases = {
        {"part on the party member", false, "hero", true},
        {"part on a character outside the party", false, "outsider", false},
        {"rune on the party member", true, "hero", true},
        {"rune on a character outside the party", true, "outsider", false},
    };
    for (const WearerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Settles the stats and the stored total at the current power with no change waiting to be
        // shown, so that whatever is due after the event comes from the event.
        CharacterStatManager::Instance().RefreshAll();
        CharacterStatManager::Instance().UpdateBattlePower(std::string(), false);
        ASSERT_FALSE(CharacterStatManager::Instance().IsShowDue());
        // The hero's power rises in every case, even when the outsider wears the piece, so a
        // handler that ignored the wearer would be caught. It goes 100, 150, 200, 250, 300, and
        // the shown cases expect totals of 150 and 250.
        heroPower += 50;
        auto param = std::make_shared<QARVO::EventDisp::OnEnhanceEquipmentParam>();
        // The parameter carries either a rune or a part, never both, and the field left null tells
        // the handler which kind was improved.
        if (c.rune) {
            param->NewRune = std::make_shared<GearDB::Rune>("Eq_Rune_Any");
            param->NewRune->EquippedCharacterId = c.wearer;
            param->NewRune->EquippedSlot = 1;
        } else {
            param->NewEquipment = Glove(9, c.wearer);
        }
        Send(EventDpType::OnEnhanceEquipment, param);
        EXPECT_EQ(CharacterStatManager::Instance().IsShowDue(), c.shown);
        if (c.shown) {
            EXPECT_EQ(MyInfo::BattlePower(), static_cast<uint64_t>(heroPower));
        }
    }
}

TEST_F(LobbyGearRefresh, ARankUpPlaysItsPresentationInsteadOfTheFloatingChange) {
    // The same parameter object is sent twice with only isRankUp changed, so the two outcomes
    // differ by that flag and by the power at the time.
    auto param = std::make_shared<QARVO::EventDisp::OnEnhanceCharacterParam>();
    param->NewCharacter = hero;
    param->isRankUp = true;
    heroPower = 180;
    Send(EventDpType::OnEnhanceCharacter, param);

    EXPECT_EQ(shown, std::vector<std::string>{"rank-up hero"});
    EXPECT_FALSE(CharacterStatManager::Instance().IsShowDue());
    // The total is stored although no floating change is due: the rank-up suppresses the display,
    // not the update from 100 to 180.
    EXPECT_EQ(MyInfo::BattlePower(), 180u);

    param->isRankUp = false;
    heroPower = 260;
    Send(EventDpType::OnEnhanceCharacter, param);
    EXPECT_TRUE(CharacterStatManager::Instance().IsShowDue()) << "a level-up floats the change";
    // The list still holds only the earlier rank-up, so the level-up opened no presentation.
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
