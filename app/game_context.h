#pragma once

#include "foundation/context/own_context_store.h"

struct PlayerCache;
class ServiceManager;
class StaticInfo;

namespace QARVO::EventDisp {
class EventDispatcher;
}
namespace QARVO::Server {
class TabulonManager;
}

// One run of the game as the assembly puts it together: while it lives, the static names the rules use
// (EventDispatcher::Instance, ServiceManager::Instance, TabulonManager::Instance, MyInfo, every other
// plain manager) reach its objects, which it makes on first use; StaticInfo::Instance reaches the design
// tables of the running loop's scene. Its end releases its objects, last made first, discards the design
// tables and puts the shell's process-wide flags (the popup stack, the loading flag, sign-in state, the
// installed neighbours) back as a fresh process finds them, so the next context starts as a new run.
// The program makes one for its run; tests that start the game make a fresh one per test. One at a time,
// main thread only.
//
// Lifetime: make it before the game loop the game runs in, and end it after the loop: its end discards
// the design tables from the loop's scene while the loop still exists.
class GameContext {
public:
    GameContext();
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The context alive now, nullptr when none is (a tool or a test of one part).
    static GameContext* Current();

    QARVO::EventDisp::EventDispatcher& Dispatcher();
    StaticInfo& DesignTables();
    PlayerCache& Player();
    ServiceManager& Services();
    QARVO::Server::TabulonManager& Store();

private:
    QARVO::OwnContextStore objects_;
};
