/*
 * Ties process-wide state to the lifetime of one run. Building a context makes it the current one
 * and resets the design tables and shell flags; destroying it releases its objects and resets them
 * again, so the next run does not inherit them. The accessors pass on what each class's own
 * Instance or Cache returns.
 */
#include "app/game_context.h"

#include "app/abstract_scene_context.h"
#include "app/entry/entry_bootstrap.h"
#include "app/entry/social_login.h"
#include "app/services/service_manager.h"
#include "cloud/tabulon_manager.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/hooks/empty_slot.h"
#include "platform/online/games_service.h"
#include "player/map_entry/map_helper.h"
#include "player/my_info/my_info.h"
#include "ui/popup/base_popup.h"
#include "ui/ui_neighbours.h"

namespace {

GameContext*& CurrentContext() {
    static GameContext* current = nullptr;
    return current;
}

// What the shell keeps for the process beside the context's objects, as a fresh process finds it.
void ResetShellFlags() {
    ServiceManager::SetAccountLogIn({});
    UI::UiNeighbours::Installed() = {};
    UI::BasePopup::ResetStack();
    // A run that ended in the middle of a load would leave this set, and every scene load of the
    // next run would return at once.
    AbstractSceneContext::IsLoading = false;
    platform::online::GamesService::Shared().Reset();
    EntryPoint::SocialLogin::SocialUserId.reset();
    EntryPoint::SocialLogin::AuthenticateEnd = false;
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = false;
    EntryPoint::EntryBootstrap::StopReason.reset();
    EntryPoint::EntryBootstrap::EndRunOnStop = false;
    MapHelper::SetNotices(nullptr);
    QARVO::Hooks::MarkComposed(false);
    QARVO::Hooks::ResetEmptySlotReports();
}

}  // namespace

GameContext::GameContext() {
    // Set first, so code reached by the resets below already finds this context through Current().
    CurrentContext() = this;
    // Design tables a loop kept from before this context are not this run's.
    StaticInfo::UnInit();
    ResetShellFlags();
}

GameContext::~GameContext() {
    // The objects go while Current() still returns this context; the pointer is cleared last for
    // the same reason.
    objects_.ReleaseAll();
    StaticInfo::UnInit();
    ResetShellFlags();
    CurrentContext() = nullptr;
}

GameContext* GameContext::Current() { return CurrentContext(); }

QARVO::EventDisp::EventDispatcher& GameContext::Dispatcher() { return QARVO::EventDisp::EventDispatcher::Instance(); }

StaticInfo& GameContext::DesignTables() { return StaticInfo::Instance(); }

PlayerCache& GameContext::Player() { return MyInfo::Cache(); }

ServiceManager& GameContext::Services() { return ServiceManager::Instance(); }

QARVO::Server::TabulonManager& GameContext::Store() { return QARVO::Server::TabulonManager::Instance(); }
