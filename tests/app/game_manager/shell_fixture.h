#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_manager.h"
#include "battle/core/presentation/battle_presentation.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"

namespace shell_test {

constexpr double kFrame = 1.0 / 60;

// Notes what the battle asks of its presentation.
class RecordingPresentation : public QARVO::Play::IBattlePresentation {
public:
    explicit RecordingPresentation(std::vector<std::string>& calls) : calls_(calls) {}
    void PrepareEffects() override { calls_.push_back("prepare effects"); }
    void AttachCameras() override { calls_.push_back("attach cameras"); }
    void StopBgm() override { calls_.push_back("stop music"); }
    void ShowGameResult(std::shared_ptr<QARVO::EventDisp::GameResultParam> /*param*/) override { calls_.push_back("result popup"); }

private:
    std::vector<std::string>& calls_;
};

// Counts the LoadingComplete events the loading page sends.
class LoadingCompleteCounter : public QARVO::EventDisp::EventSubscriber {
public:
    LoadingCompleteCounter() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~LoadingCompleteCounter() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }
    const QARVO::EventDisp::EventHandlerList& Handlers() const override;
    void OnLoadingComplete(std::shared_ptr<QARVO::EventDisp::LoadingCompleteParam> /*param*/) { ++count; }

    int count = 0;
};

// A headless game loop with the lobby scene (empty) and the battle scene registered, the asset
// service installed and a game manager made; the shell's statics start as at start-up.
class ShellFixture : public testing::Test {
protected:
    explicit ShellFixture(bool withBattleScene = true);
    ~ShellFixture() override;

    GameManager& Manager() { return GameManager::Instance(); }
    void Start(platform::FrameRoutine routine) { Manager().StartRoutine(std::move(routine)); }
    // Runs frames until the condition holds; fails, naming `what`, when it has not after test_support::kWaitCap.
    testing::AssertionResult WaitUntil(const std::function<bool()>& condition, std::string_view what);
    void EnterLobby();
    void EnterBattle(uint32_t seed);
    QARVO::Play::GamePlaySceneContext* Battle() const;

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
    std::vector<std::string> presentationCalls;
};

}  // namespace shell_test
