#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/game_manager.h"
#include "battle/view/hud/ui_play_main_panel.h"
#include "battle/view/result/game_result_popup.h"
#include "lobby/characters/bag/bag_panel.h"
#include "lobby/characters/info/character_unlock_popup.h"
#include "lobby/screens/mail/mail_panel.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/screens/modes/map_info_popup.h"
#include "lobby/screens/social/ranking/ranking_popup.h"
#include "lobby/screens/social/ranking/ranking_views.h"
#include "lobby/shell/main/content_icon.h"
#include "lobby/shell/top/account_element.h"
#include "platform/render/render_target.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_inspector.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"
#include "player/db/account.h"
#include "player/my_info/my_info.h"
#include "road_fixture.h"
#include "road_screens.h"
#include "ui/device/energy_save_controller.h"
#include "ui/popup/base_popup.h"

namespace road_test {
// Its own namespace: the road tests compile together and name their helpers alike.
namespace screen_tour {
namespace {

using QARVO::Lobby::CharacterPanel::Info::CharacterUnlockPopup;
using QARVO::Lobby::LobbyMain;
using QARVO::Lobby::Bag::BagPanel;
using QARVO::Lobby::Modes::MapInfoPopup;
using QARVO::Lobby::Ranking::RankingPopup;
using QARVO::Lobby::Ranking::RankingView;
using QARVO::Play::View::GamePlayCharacter::UIPlayMainPanel;
using QARVO::Play::View::InGameResult::GameResultPopup;

// The ranking board has loaded its list, selected a row and shows that player's loadout.
bool RankingLoadoutShown() {
    const auto* popup = dynamic_cast<const RankingPopup*>(UI::BasePopup::LastPopup());
    const auto* view = popup && popup->Controller() ? dynamic_cast<const RankingView*>(popup->Controller()->SelectedView()) : nullptr;
    return view && view->IsShow() && view->CharacterView() && view->CharacterView()->ShownEntry();
}

// A screen the lobby offers: the node of the lobby a player taps to open it, what that tap calls once
// the content is open (a new player sees a lock toast instead, so the tour opens a locked screen the way
// the open content's tap would), and, for a screen that fills itself in steps, when it is filled.
struct LobbyStop {
    const char* screen;
    const char* tap;
    void (LobbyMain::*open)();
    bool (*filled)() = nullptr;
};

const LobbyStop kLobbyStops[] = {
    {"Settings", "Icons/Setting", &LobbyMain::OnClick_Setting},
    {"Mailbox", "Icons/Mail", &LobbyMain::OnClick_Mail},
    {"Daily quests", "Icons/Quest", &LobbyMain::OnClick_Quest},
    {"Events", "Icons/Event", &LobbyMain::OnClick_Event},
    {"Ranking", "Icons/Ranking", &LobbyMain::OnClick_RankingPopup, &RankingLoadoutShown},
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

// How long nothing on a screen may change before it counts as at rest.
constexpr std::chrono::milliseconds kRestSpan{500};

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

// Where each shown graphic is, how visible and which picture it shows: equal between two frames once
// nothing moves, fades or finishes loading.
struct PoseItem {
    const platform::Graphic* graphic;
    platform::Rect rect;
    float alpha;
    const void* sprite;
    bool operator==(const PoseItem&) const = default;
};
using Pose = std::vector<PoseItem>;

Pose CurrentPose() {
    platform::LayoutRebuilder::RebuildDirty();
    Pose pose;
    for (const platform::DrawItem& item : platform::BuildDrawList()) {
        const platform::RectTransform* rect = item.graphic->GetRectTransform();
        const auto* image = dynamic_cast<const platform::Image*>(item.graphic);
        pose.push_back({item.graphic, rect ? rect->WorldRect() : platform::Rect{}, item.graphic->Alpha() * item.group.alpha,
                        image ? image->Sprite().get() : nullptr});
    }
    return pose;
}

// The first widget that differs between two poses, for the message of a screen that never rests.
std::string FirstChange(const Pose& before, const Pose& after) {
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (!(before[i] == after[i])) return platform::NodePath(after[i].graphic->Owner());
    }
    return before.size() == after.size() ? std::string("nothing") : "the number of widgets shown (" + std::to_string(after.size()) + ")";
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
    // Frames until the screen is ready and at rest: nothing on it moved, faded or changed its picture
    // for kRestSpan of game time (screens wait a frame or two between the steps of what they show, so one
    // still frame is not yet rest).
    bool Settle(const std::string& screen, const std::function<bool()>& ready) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        const platform::Clock& clock = platform::GameLoop::Current().GetClock();
        Pose last = CurrentPose();
        auto stillSince = clock.UnscaledElapsed();
        std::string moving = "nothing";
        while (std::chrono::steady_clock::now() < limit) {
            // A player touches the lock screen away.
            if (LockScreenShown()) driver_->Tap({platform::Canvas::ScreenSize().x / 2, platform::Canvas::ScreenSize().y / 2});
            driver_->AdvanceFrames(1);
            Pose now = CurrentPose();
            const bool changed = now != last;
            if (changed || !ready()) {
                moving = changed ? FirstChange(last, now) + " kept changing" : "it never became ready";
                stillSince = clock.UnscaledElapsed();
            } else if (clock.UnscaledElapsed() - stillSince >= kRestSpan) {
                return true;
            }
            last = std::move(now);
        }
        ADD_FAILURE() << screen << " never came to rest: " << moving;
        return false;
    }

    void Inspect(const std::string& screen, const std::function<bool()>& ready = [] { return true; }) {
        if (!Settle(screen, ready)) return;
        const platform::Vector2 shipped = platform::Canvas::ScreenSize();
        for (const platform::Vector2 resolution : resolutions_) {
            LayOutAt(resolution);
            const std::string where = screen + " at " + std::to_string(static_cast<int>(resolution.x)) + " x " +
                                      std::to_string(static_cast<int>(resolution.y));
            for (const platform::LayoutFinding& finding : platform::LayoutInspector::Inspect(PopupCanvases(), OpenLobbyPanels())) {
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
        if (RunUntilSoon([] { return PopupShown() || OpenLobbyPanel(); })) Inspect(stop.screen, stop.filled ? stop.filled : +[] { return true; });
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
        // Its presentation over: it was given the result, played it and offers its buttons.
        const auto presented = [result] {
            return result->HasResult() && !result->IsPlaying() && result->ButtonGroup() && result->ButtonGroup()->Alpha() >= 1;
        };
        ASSERT_TRUE(RunUntilSoon(presented)) << "the result popup offered no buttons";
        Inspect("Battle result", presented);
        ASSERT_TRUE(Tap(result->LobbyButton()->Owner()));
        // A first clear of the first stage brings the second hero, whose unlock the lobby shows on return.
        const auto unlockShown = [] { return dynamic_cast<CharacterUnlockPopup*>(UI::BasePopup::LastPopup()) != nullptr; };
        ASSERT_TRUE(RunUntilSoon([&] { return LobbyBare() || unlockShown(); }, std::chrono::seconds(120)))
            << "not back in the lobby after the battle";
        if (unlockShown()) {
            ASSERT_TRUE(CloseHeroUnlock("2", std::chrono::seconds(120)));
        }
        ASSERT_TRUE(RunUntilSoon(LobbyBare, std::chrono::seconds(120))) << "not back in the lobby after the battle";
    }

    // A new account shows a name made from its sign-in token, so the name differs run by run; the tour
    // gives the account the widest name a player may choose instead: ten full-width Hangul syllables.
    static void GiveTheWidestName() {
        ASSERT_TRUE(MyInfo::Account()) << "the lobby was entered without an account";
        MyInfo::Account()->Nickname = "가나다라마바사아자차";
        QARVO::Lobby::MainView::Top::AccountElement* account = LobbyMain::Instance()->AccountElement();
        ASSERT_NE(account, nullptr) << "the lobby has no account panel";
        account->SetData();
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
};

TEST_F(ScreenTour, EveryLobbyScreenAndBattlePanelKeepsTheLayoutRules) {
    Start();
    ASSERT_TRUE(SettleInLobby(std::chrono::seconds(180))) << "the lobby was not entered";
    ASSERT_NO_FATAL_FAILURE(GiveTheWidestName());
    Inspect("Lobby");
    for (const LobbyStop& stop : kLobbyStops) {
        if (!VisitLobbyScreen(stop)) break;
    }
    if (LobbyBare()) {
        EXPECT_NO_FATAL_FAILURE(VisitBattle());
    }
    EXPECT_EQ(inspected_.size(), std::size(kLobbyStops) + 4) << "screens not inspected";
    EXPECT_TRUE(findings_.empty()) << findings_.size() << " layout faults on " << inspected_.size() << " screens:\n" << Report();
}

}  // namespace
}  // namespace screen_tour
}  // namespace road_test
