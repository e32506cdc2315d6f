#pragma once

#include "app/game_manager.h"
#include "battle/view/result/game_result_popup.h"
#include "lobby/screens/event/event_popup.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/screens/modes/map_info_popup.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"
#include "road_fixture.h"
#include "ui/popup/base_popup.h"

namespace road_test {

// The screens and popups the road tests look for.
// The event popup wherever it stands, also below a reward popup that a board's claim opened over it.
inline QARVO::Lobby::Event::EventPopup* Events() {
    return platform::GameLoop::Current().GetSceneManager().FindFirst<QARVO::Lobby::Event::EventPopup>();
}
inline QARVO::Lobby::Modes::MapInfoPopup* StagePopup() {
    return dynamic_cast<QARVO::Lobby::Modes::MapInfoPopup*>(UI::BasePopup::LastPopup());
}
inline QARVO::Play::View::InGameResult::GameResultPopup* ResultPopup() {
    return platform::GameLoop::Current().GetSceneManager().FindFirst<QARVO::Play::View::InGameResult::GameResultPopup>();
}
inline bool LobbyShown() {
    return RoadFixture::InLobby() && QARVO::Lobby::LobbyMain::Instance() && QARVO::Lobby::LobbyMain::Instance()->IsOnEnter();
}

}  // namespace road_test
