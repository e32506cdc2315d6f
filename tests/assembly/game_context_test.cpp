/*
 * Checks that static accessors such as MyInfo::Cache and ServiceManager::Instance lead to the
 * objects of the running GameContext and change with it. A context starts with fresh state, hides
 * what the process held before and gives it back at its end. Each test makes the context before
 * the game loop, so the loop goes first when they are torn down.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/game_context.h"
#include "app/services/service_manager.h"
#include "cloud/tabulon_manager.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/locale/locale_manager.h"
#include "platform/scene/game_loop.h"
#include "player/my_info/my_info.h"
#include "app/abstract_scene_context.h"

namespace {

using QARVO::EventDisp::EventDispatcher;

TEST(GameContext, TheStaticNamesReachTheRunningContextsObjects) {
    GameContext game;
    platform::GameLoop loop;
    EXPECT_EQ(GameContext::Current(), &game);
    EXPECT_EQ(&game.Dispatcher(), &EventDispatcher::Instance());
    EXPECT_EQ(&game.Player(), &MyInfo::Cache());
    EXPECT_EQ(&game.Services(), &ServiceManager::Instance());
    EXPECT_EQ(&game.Store(), &QARVO::Server::TabulonManager::Instance());
    EXPECT_EQ(&game.DesignTables(), &StaticInfo::Instance());
}

TEST(GameContext, ANewContextStartsAsANewRunAndTheProcesssObjectsComeBackAfterIt) {
    MyInfo::DeviceId() = "outside any run";
    {
        GameContext first;
        platform::GameLoop loop;
        EXPECT_EQ(MyInfo::DeviceId(), "");
        MyInfo::DeviceId() = "first run";
        MyInfo::BattlePower() = 1234;
        AbstractSceneContext::IsLoading = true;
        // Created here so that IsInit being false in the second run shows a reset, and not merely
        // that nobody asked for the manager.
        ServiceManager::Instance();
    }
    EXPECT_EQ(GameContext::Current(), nullptr);
    {
        GameContext second;
        platform::GameLoop loop;
        EXPECT_EQ(MyInfo::DeviceId(), "");
        EXPECT_EQ(MyInfo::BattlePower(), 0u);
        EXPECT_FALSE(ServiceManager::IsInit());
        EXPECT_FALSE(AbstractSceneContext::IsLoading) << "the shell's flags start as in a fresh process";
    }
    EXPECT_EQ(MyInfo::DeviceId(), "outside any run");
    // The string outside any run belongs to the process, so it is emptied for the tests that run
    // after this one.
    MyInfo::DeviceId().clear();
}

// Nothing of the run outlives it, though the registry holds the bus (the order is the store's, tested with it).
TEST(GameContext, ItsEndLetsGoOfTheObjectsItMade) {
    // Optionals let the test end the loop and the context by hand and still look at the weak
    // pointers, which do not keep their objects alive.
    std::optional<GameContext> game;
    game.emplace();
    std::optional<platform::GameLoop> loop;
    loop.emplace();
    ServiceManager::Instance();
    LocaleManager::Instance();
    std::weak_ptr<EventDispatcher> bus = EventDispatcher::Shared();
    std::weak_ptr<ServiceManager> services = ServiceManager::Shared();
    loop.reset();
    game.reset();
    EXPECT_TRUE(services.expired());
    EXPECT_TRUE(bus.expired());
}

}  // namespace
