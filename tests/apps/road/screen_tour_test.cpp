#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/energy_save_controller.h"
#include "app/game_manager.h"
#include "app/popup/base_popup.h"
#include "battle/view/hud/ui_play_main_panel.h"
#include "battle/view/result/game_result_popup.h"
#include "lobby/characters/bag/bag_panel.h"
#include "lobby/screens/mail/mail_panel.h"
#include "lobby/characters/info/character_unlock_popup.h"
#include "lobby/screens/modes/map_info_popup.h"
#include "lobby/shell/main/content_icon.h"
#include "lobby/shell/main/lobby_main.h"
#include "platform/render/render_target.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_inspector.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"
#include "road_fixture.h"

namespace road_test {
// Its own namespace: the road tests compile together and name their helpers alike.
namespace screen_tour {
namespace {

using QARVO::Lobby::CharacterPanel::Info::CharacterUnlockPopup;
using QARVO::Lobby::LobbyMain;
using QARVO::Lobby::Bag::BagPanel;
using QARVO::Lobby::Modes::MapInfoPopup;
using QARVO::Play::View::GamePlayCharacter::UIPlayMainPanel;
using QARVO::Play::View::InGameResult::GameResultPopup;

// A screen the lobby offers: the node of the lobby a player taps to open it, and what that tap calls
// once the content is open (a new player sees a lock toast instead, so the tour opens a locked screen
// the way the open content's tap would).
struct LobbyStop {
    const char* screen;
    const char* tap;
    void (LobbyMain::*open)();
};

const LobbyStop kLobbyStops[] = {
    {"Settings", "Icons/Setting", &LobbyMain::OnClick_Setting},
    {"Mailbox", "Icons/Mail", &LobbyMain::OnClick_Mail},
    {"Daily quests", "Icons/Quest", &LobbyMain::OnClick_Quest},
    {"Events", "Icons/Event", &LobbyMain::OnClick_Event},
    {"Ranking", "Icons/Ranking", &LobbyMain::OnClick_RankingPopup},
    {"Patrol", "Icons/Patrol", &LobbyMain::OnClick_Patrol},
    {"Bag", "Icons/Bag", &LobbyMain::OnClick_Bag},
    {"Book", "Icons/Book", &LobbyMain::OnClick_Book},
    {"Shop", "Icons/Shop", &LobbyMain::OnClick_Shop},
    {"Summon", "Icons/Summon", &LobbyMain::OnClick_Summon},
    {"Stage map", "Icons/Map", &LobbyMain::OnClick_MapPopup},
    {"Party", "Icons/Party", &LobbyMain::OnClick_Party},
    {"Hero", "Icons/CharacterInfo", &LobbyMain::OnClick_CharacterInfo},
    {"Account", "Account", nullptr},
    {"Stage", "Play", &LobbyMain::OnClick_Play},
};

// Faults the tour finds in shipped screens that are not mended yet: a finding on the widget (or below
// it) on that screen is expected, and each entry must still be found, so that it goes once mended.
struct OpenFault {
    const char* screen;
    const char* widget;
};

const OpenFault kOpenFaults[] = {
    // The board's entries carry no party, so the loadout keeps its template's bare rank stars and slots.
    {"Ranking", "PopupCanvas/RankingPopup/Panel/Controller/Views/RankingView/Loadout/"},
    // The star reward cells show bare images: the first-clear star rewards draw no picture in them.
    {"Battle result", "prUIGameResultPopup/Rewards/Cells/"},
};

bool IsOpenFault(const std::string& screen, const std::string& widget) {
    for (const OpenFault& fault : kOpenFaults) {
        if (screen == fault.screen && widget.rfind(fault.widget, 0) == 0) return true;
    }
    return false;
}

// The sizes the UI is laid out at when the game ships, its headless picture and its window (whose
// renderer scales the reference size to whatever the window is), each once.
std::vector<platform::Vector2> ShippedResolutions() {
    std::set<std::pair<int, int>> sizes;
    sizes.insert({platform::WindowSettings{}.reference.width, platform::WindowSettings{}.reference.height});
    if (const std::unique_ptr<platform::RenderTarget> headless = platform::RenderTarget::CreateOffscreen()) {
        sizes.insert({headless->Size().width, headless->Size().height});
    }
    std::vector<platform::Vector2> resolutions;
    for (const auto& [width, height] : sizes) resolutions.push_back({static_cast<float>(width), static_cast<float>(height)});
    return resolutions;
}

// Where each shown graphic is and how visible: equal between two frames once nothing moves or fades.
using Pose = std::vector<std::tuple<const platform::Graphic*, platform::Rect, float>>;

Pose CurrentPose() {
    platform::LayoutRebuilder::RebuildDirty();
    Pose pose;
    for (const platform::DrawItem& item : platform::BuildDrawList()) {
        const platform::RectTransform* rect = item.graphic->GetRectTransform();
        pose.emplace_back(item.graphic, rect ? rect->WorldRect() : platform::Rect{}, item.graphic->Alpha() * item.group.alpha);
    }
    return pose;
}

std::vector<const platform::Canvas*> PopupCanvases() {
    std::vector<const platform::Canvas*> canvases;
    for (const auto& popup : UI::BasePopup::Popups()) {
        if (const UI::BasePopup* open = popup.Get()) canvases.push_back(open->Canvas());
    }
    return canvases;
}

bool InBattle() {
    GameManager* manager = GameManager::Existing();
    return manager && manager->CurrentSceneContext() && manager->CurrentSceneContext()->ContextType() == GameContextType::GamePlay;
}
UIPlayMainPanel* BattleScreen() { return platform::GameLoop::Current().GetSceneManager().FindFirst<UIPlayMainPanel>(); }
GameResultPopup* ResultPopup() { return platform::GameLoop::Current().GetSceneManager().FindFirst<GameResultPopup>(); }
MapInfoPopup* StagePopup() { return dynamic_cast<MapInfoPopup*>(UI::BasePopup::LastPopup()); }
bool PopupShown() { return UI::BasePopup::LastPopup() && !UI::BasePopup::CreatingPopup; }

// The lobby's own panels that open over its main screen without being popups.
std::vector<platform::SceneObject*> LobbyPanels() {
    std::vector<platform::SceneObject*> panels;
    LobbyMain* lobby = LobbyMain::Instance();
    if (!lobby) return panels;
    if (platform::SceneObject* settings = platform::FindNode(lobby->Owner(), "Settings")) panels.push_back(settings);
    if (QARVO::Lobby::Mail::MailPanel* mail = lobby->Mailbox()) panels.push_back(&mail->Owner());
    if (BagPanel* bag = BagPanel::Instance()) panels.push_back(&bag->Owner());
    return panels;
}

platform::SceneObject* OpenLobbyPanel() {
    for (platform::SceneObject* panel : LobbyPanels()) {
        if (panel->ActiveInHierarchy()) return panel;
    }
    return nullptr;
}

std::vector<const platform::SceneObject*> OpenLobbyPanels() {
    std::vector<const platform::SceneObject*> open;
    for (platform::SceneObject* panel : LobbyPanels()) {
        if (panel->ActiveInHierarchy()) open.push_back(panel);
    }
    return open;
}

// The lobby's energy saver covers it after minutes without a press, however long the tour waits.
bool LockScreenShown() {
    const EnergySaveController* saver = EnergySaveController::Existing();
    const platform::SceneObject* lock = saver ? saver->LockScreenObject() : nullptr;
    return lock && lock->ActiveInHierarchy();
}

bool LobbyBare() {
    return RoadFixture::InLobby() && LobbyMain::Instance() && LobbyMain::Instance()->IsOnEnter() && UI::BasePopup::LastPopup() == nullptr &&
           !UI::BasePopup::CreatingPopup && OpenLobbyPanel() == nullptr;
}

// Opens every screen the lobby offers and every battle panel as a player would, lays each out at the
// shipped resolutions and inspects it. Each finding is reported once, on the first screen it shows on.
class ScreenTour : public RoadFixture {
protected:
    // Frames until nothing on the screen moves or fades from one frame to the next.
    bool Settle(const std::string& screen) {
        Pose last = CurrentPose();
        const bool still = RunUntilSoon([this, &last] {
            // A player touches the lock screen away.
            if (LockScreenShown()) driver_->Tap({platform::Canvas::ScreenSize().x / 2, platform::Canvas::ScreenSize().y / 2});
            Pose now = CurrentPose();
            const bool same = now == last;
            last = std::move(now);
            return same;
        });
        if (!still) ADD_FAILURE() << screen << " never came to rest";
        return still;
    }

    void Inspect(const std::string& screen) {
        if (!Settle(screen)) return;
        const platform::Vector2 shipped = platform::Canvas::ScreenSize();
        for (const platform::Vector2 resolution : resolutions_) {
            LayOutAt(resolution);
            const std::string where = screen + " at " + std::to_string(static_cast<int>(resolution.x)) + " x " +
                                      std::to_string(static_cast<int>(resolution.y));
            for (const platform::LayoutFinding& finding : platform::LayoutInspector::Inspect(PopupCanvases(), OpenLobbyPanels())) {
                if (IsOpenFault(screen, finding.widget)) {
                    for (const OpenFault& fault : kOpenFaults) {
                        if (screen == fault.screen && finding.widget.rfind(fault.widget, 0) == 0) openFaultsSeen_.insert(fault.widget);
                    }
                    continue;
                }
                findings_.emplace(finding.widget + ": " + finding.fault, where);
            }
        }
        LayOutAt(shipped);
        inspected_.push_back(screen);
    }

    // A layout is rebuilt at a new size only when marked; every node of the scene is.
    static void LayOutAt(platform::Vector2 resolution) {
        platform::Canvas::SetScreenSize(resolution);
        for (platform::SceneObject* root : platform::GameLoop::Current().GetSceneManager().RootObjects()) MarkBelow(*root);
        platform::LayoutRebuilder::RebuildDirty();
    }
    static void MarkBelow(platform::SceneObject& node) {
        if (!node.ActiveInHierarchy()) return;
        if (platform::RectTransform* rect = node.GetComponent<platform::RectTransform>()) platform::LayoutRebuilder::MarkLayoutForRebuild(*rect);
        for (platform::SceneObject* child : node.Children()) MarkBelow(*child);
    }

    // Back to the bare lobby as a player goes: a panel's close button (or, for one that closes by a
    // touch outside it, a press on the screen's top edge), the back key for popups.
    bool BackToLobby(const std::string& screen) {
        const bool back = RunUntilSoon([this] {
            if (LobbyBare()) return true;
            if (LockScreenShown()) {
                driver_->Tap({platform::Canvas::ScreenSize().x / 2, platform::Canvas::ScreenSize().y / 2});
                return false;
            }
            if (platform::SceneObject* panel = OpenLobbyPanel()) {
                platform::SceneObject* close = platform::FindNode(*panel, "Panel/Close");
                if (close && close->ActiveInHierarchy()) Tap(*close);
                else driver_->Tap({platform::Canvas::ScreenSize().x / 2, 4});
            } else if (PopupShown()) {
                driver_->PressBackKey();
            }
            return false;
        });
        if (!back) ADD_FAILURE() << "could not go back to the lobby from " << screen;
        return back;
    }

    void TouchLockScreenAway() {
        RunUntilSoon([this] {
            if (!LockScreenShown()) return true;
            driver_->Tap({platform::Canvas::ScreenSize().x / 2, platform::Canvas::ScreenSize().y / 2});
            return false;
        });
    }

    // False when the lobby could not be reached again, so the tour cannot go on.
    bool VisitLobbyScreen(const LobbyStop& stop) {
        TouchLockScreenAway();
        platform::SceneObject* tap = platform::FindNode(LobbyMain::Instance()->Owner(), stop.tap);
        if (!tap) {
            ADD_FAILURE() << stop.screen << ": the lobby has no " << stop.tap;
            return true;
        }
        const auto* icon = tap->GetComponent<QARVO::Lobby::MainView::UIContentIcon>();
        if (icon && icon->IsLocked() && stop.open) {
            (LobbyMain::Instance()->*stop.open)();
        } else if (!Tap(*tap)) {
            ADD_FAILURE() << stop.screen << ": " << stop.tap << " took no tap";
            return true;
        }
        if (RunUntilSoon([] { return PopupShown() || OpenLobbyPanel(); })) Inspect(stop.screen);
        else ADD_FAILURE() << stop.screen << " did not open from " << stop.tap;
        return BackToLobby(stop.screen);
    }

    // The stage the lobby offers, its battle screen, the exit question and the result.
    void VisitBattle() {
        TouchLockScreenAway();
        platform::SceneObject* play = platform::FindNode(LobbyMain::Instance()->Owner(), "Play");
        ASSERT_NE(play, nullptr) << "the lobby has no play button";
        ASSERT_TRUE(Tap(*play));
        ASSERT_TRUE(RunUntilSoon([] { return StagePopup() && StagePopup()->PlayBt(); })) << "no stage popup";
        ASSERT_TRUE(Tap(StagePopup()->PlayBt()->Owner()));
        ASSERT_TRUE(RunUntilSoon([] { return InBattle() && !LoadingPageShown() && BattleScreen(); }, std::chrono::seconds(120))) << "no battle screen";
        Inspect("Battle");
        UIPlayMainPanel* hud = BattleScreen();
        ASSERT_TRUE(hud->ExitBt() && Tap(hud->ExitBt()->Owner())) << "the battle screen took no tap on its exit button";
        ASSERT_TRUE(RunUntilSoon(PopupShown)) << "no exit question";
        Inspect("Battle exit question");
        driver_->PressBackKey();
        ASSERT_TRUE(RunUntilSoon([] { return !UI::BasePopup::LastPopup() && InBattle(); })) << "the exit question did not go away";
        ASSERT_TRUE(RunUntilSoon([] { return ResultPopup() != nullptr; }, std::chrono::seconds(240))) << "no result popup";
        GameResultPopup* result = ResultPopup();
        ASSERT_TRUE(RunUntilSoon([result] { return !result->IsPlaying() && result->ButtonGroup() && result->ButtonGroup()->Alpha() >= 1; }))
            << "the result popup offered no buttons";
        Inspect("Battle result");
        ASSERT_TRUE(Tap(result->LobbyButton()->Owner()));
        // A first clear of the first stage brings the second hero, whose unlock the lobby shows on return.
        const auto unlockShown = [] { return dynamic_cast<CharacterUnlockPopup*>(UI::BasePopup::LastPopup()) != nullptr; };
        ASSERT_TRUE(RunUntilSoon([&] { return LobbyBare() || unlockShown(); }, std::chrono::seconds(120)))
            << "not back in the lobby after the battle";
        if (unlockShown()) ASSERT_TRUE(CloseHeroUnlock("2", std::chrono::seconds(120)));
        ASSERT_TRUE(RunUntilSoon(LobbyBare, std::chrono::seconds(120))) << "not back in the lobby after the battle";
    }

    std::string Report() const {
        std::string report;
        for (const auto& [finding, screen] : findings_) report += screen + ": " + finding + "\n";
        return report;
    }

    std::vector<platform::Vector2> resolutions_ = ShippedResolutions();
    // "widget: fault" -> the screen it was first seen on.
    std::map<std::string, std::string> findings_;
    std::vector<std::string> inspected_;
    std::set<std::string> openFaultsSeen_;
};

TEST_F(ScreenTour, EveryLobbyScreenAndBattlePanelKeepsTheLayoutRules) {
    Start();
    ASSERT_TRUE(SettleInLobby(std::chrono::seconds(180))) << "the lobby was not entered";
    Inspect("Lobby");
    for (const LobbyStop& stop : kLobbyStops) {
        if (!VisitLobbyScreen(stop)) break;
    }
    if (LobbyBare()) EXPECT_NO_FATAL_FAILURE(VisitBattle());
    EXPECT_EQ(inspected_.size(), std::size(kLobbyStops) + 4) << "screens not inspected";
    EXPECT_TRUE(findings_.empty()) << findings_.size() << " layout faults on " << inspected_.size() << " screens:\n" << Report();
    for (const OpenFault& fault : kOpenFaults) {
        EXPECT_TRUE(openFaultsSeen_.count(fault.widget)) << fault.screen << ": " << fault.widget << " no longer shows its fault; take it off the open faults";
    }
}

}  // namespace
}  // namespace screen_tour
}  // namespace road_test
