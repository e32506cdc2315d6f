#pragma once

#include "app/abstract_scene_context.h"
#include "app/entry/entry_bootstrap.h"
#include "app/entry/social_login.h"
#include "app/services/service_manager.h"
#include "cloud/tabulon_manager.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/hooks/empty_slot.h"
#include "foundation/locale/locale_manager.h"
#include "platform/online/games_service.h"
#include "player/map_entry/map_helper.h"
#include "player/support/my_info_reset.h"
#include "ui/popup/base_popup.h"
#include "ui/ui_neighbours.h"

namespace test_support {

// Puts the process-wide state of the game's shell back as a fresh process finds it: the store manager and
// services, the event bus, design tables and texts, the player cache, the popup stack, sign-in and the
// unattended privacy answer. Fixtures that start the game the way the program does call it before and after.
inline void ResetShellState() {
    if (QARVO::Server::TabulonManager::IsInit()) QARVO::Server::TabulonManager::Instance().Release();
    if (ServiceManager::IsInit()) ServiceManager::Instance().Release();
    ServiceManager::SetAccountLogIn({});
    QARVO::EventDisp::EventDispatcher::Instance().Release();
    StaticInfo::UnInit();
    LocaleManager::Instance().Release();
    ResetMyInfo();
    UI::UiNeighbours::Installed() = {};
    UI::BasePopup::ResetStack();
    AbstractSceneContext::IsLoading = false;
    platform::online::GamesService::Shared().Reset();
    EntryPoint::SocialLogin::SocialUserId.reset();
    EntryPoint::SocialLogin::AuthenticateEnd = false;
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = false;
    MapHelper::SetNotices(nullptr);
    QARVO::Hooks::MarkComposed(false);
    QARVO::Hooks::ResetEmptySlotReports();
    EntryPoint::EntryBootstrap::StopReason.reset();
    EntryPoint::EntryBootstrap::EndRunOnStop = false;
}

}  // namespace test_support
