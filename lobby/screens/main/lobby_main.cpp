/*
 * Runs the lobby's main screen: its icons and play button, the daily refresh and the popups that
 * follow it. Loading either starts a battle at once or enters the screen, after which Update
 * watches for the next reset. A refresh runs the service steps in order, then any attendance
 * popups one by one, then the account level-up, and reaches OnEnter again unless a level-up popup
 * opened. Coroutines copy alive_ first and check it before touching the screen after a wait,
 * because OnDestroy may have run in between. Most icon handlers open other screens through
 * IShortcutScreens.
 */
#include "lobby/screens/main/lobby_main.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "app/game_manager.h"
#include "app/services/service_manager.h"
#include "battle/core/scene/game_play_data.h"
#include "data/static_data/needed_row.h"
#include "data/static_data/store_tables.h"
#include "foundation/event_disp/params/character_params.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "foundation/extensions/number_text.h"
#include "foundation/time/reset_time_helper.h"
#include "lobby/screens/mail/mail_panel.h"
#include "lobby/screens/main/lobby_daily_steps.h"
#include "lobby/screens/quest/guide_quest_panel.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "lobby/shell/main/content_icon.h"
#include "lobby/shell/main/lobby_party_slots.h"
#include "lobby/shell/red_dot/red_dot_helpers.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "lobby/shell/setting/setting_panel.h"
#include "lobby/shell/top/account_element.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/settled.h"
#include "platform/core/exception_message.h"
#include "platform/core/log.h"
#include "platform/datetime/time_span.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/templates/ui_template.h"
#include "player/helpers/auto_play_type_helper.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/map_entry/map_helper.h"
#include "player/my_info/my_info.h"
#include "services/neighbours/service_neighbours.h"
#include "ui/helpers/shortcut_screens.h"
#include "ui/network_lock.h"

namespace QARVO::Lobby {
namespace {

using EventDisp::EventDpType;
using Server::Service::ServiceNeighbours;

const ServerTime& Clock() { return GameManager::Instance().ServerTime(); }

// Logs a warning on each call while nothing is installed, and callers must test for null.
IShortcutScreens* Screens() {
    IShortcutScreens* screens = IShortcutScreens::Installed();
    if (!screens) platform::Log::Warning("No lobby screens are installed");
    return screens;
}

// Shows the network lock for its lifetime when asked to, and closes it however the scope ends.
class LockScope {
public:
    // The flag remembers whether this scope still holds the lock; when it starts false, nothing is
    // shown and nothing is closed.
    explicit LockScope(bool show) : shown_(show) {
        if (shown_) NetworkLock::Show();
    }
    ~LockScope() { Close(); }
    // A copy would close the same lock a second time.
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;
    // Clearing the flag makes a second call do nothing: Refresh closes the lock by hand, and the
    // destructor then finds nothing left to close.
    void Close() {
        if (shown_) NetworkLock::Close();
        shown_ = false;
    }

private:
    bool shown_;
};

// Runs one step of the daily refresh; false, logged, when it failed.
template <class Step>
platform::Task<bool> RunStep(const char* name, const Step& step) {
    // An empty step counts as done, so it causes no retry.
    if (!step) co_return true;
    auto running = step();
    // Settled waits without rethrowing, so a fault can be turned into false here and the caller
    // goes on to its next step.
    co_await platform::Settled(running);
    if (!running.IsFaulted()) co_return true;
    platform::Log::Warning(std::string("The lobby's daily ") + name + " failed: " + platform::ExceptionMessage(running.Exception()));
    co_return false;
}

}  // namespace

// Visibility is read from the alpha that OnEnter and OnLeave set; without a canvas group the
// screen counts as hidden.
bool LobbyMain::IsShow() const {
    const platform::CanvasGroup* group = _canvasGroup.Get();
    return group && group->Alpha() > 0;
}

const EventDisp::EventHandlerList& LobbyMain::Handlers() const {
    // Built once for the class, so the entries are member functions or take the screen as self
    // rather than capturing one instance.
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList()
                                                            .On(EventDpType::ServiceReady, &LobbyMain::OnServiceReady)
                                                            .On(EventDpType::LoadingComplete, &LobbyMain::OnLoadingComplete)
                                                            .On(EventDpType::OnChangeMapId, &LobbyMain::OnChangeMapId)
                                                            .On(EventDpType::OnProgressChanged, &LobbyMain::OnProgressChanged)
                                                            .On(EventDpType::OnCompleteMission,
                                                                [](LobbyMain& self, std::optional<std::string>) { self.RefreshGuideQuest(); })
                                                            .On(EventDpType::OnPatrolReward, &LobbyMain::OnPatrolReward)
                                                            .On(EventDpType::OnChangeNickName, &LobbyMain::OnChangeNickName)
                                                            .On(EventDpType::OnEnhanceCharacter, &LobbyMain::OnEnhanceCharacter)
                                                            .On(EventDpType::OnUnlockCharacter, &LobbyMain::OnUnlockCharacter)
                                                            .On(EventDpType::OnPurchase, &LobbyMain::OnPurchase)
                                                            .On(EventDpType::OnEquipEquipment, &LobbyMain::OnEquipEquipment)
                                                            .On(EventDpType::OnEnhanceEquipment, &LobbyMain::OnEnhanceEquipment)
                                                            .On(EventDpType::OnAmplifyingEquipment, &LobbyMain::OnAmplifyingEquipment)
                                                            .On(EventDpType::OnSweepComplete, &LobbyMain::OnSweepComplete);
    return handlers;
}

void LobbyMain::Awake() {
    EventDisp::EventDispatcher::Instance().Register(*this);
    if (MainView::CharacterLobbySlotPanel* slots = _characterSlotPanel.Get()) slots->Init();
    _instance = platform::Ref<LobbyMain>(this);
    current_ = platform::Ref<LobbyMainScreen>(this);
    // The play label is composed from a localised group name, so a language change has to build it
    // again.
    languageSubscription_ = LocaleManager::Instance().SubscribeLanguageChanged([this](platform::SystemLanguage) { SetPlayButton(); });
}

void LobbyMain::Start() {
    // The handler is a pointer to member, so one lambda serves all the icons. Icons the scene did
    // not place are skipped.
    auto bind = [this](const platform::Ref<MainView::UIContentIcon>& icon, void (LobbyMain::*handler)()) {
        if (MainView::UIContentIcon* live = icon.Get()) live->Init([this, handler] { (this->*handler)(); });
    };
    bind(_BtSetting, &LobbyMain::OnClick_Setting);
    bind(_BtMail, &LobbyMain::OnClick_Mail);
    bind(_BtQuest, &LobbyMain::OnClick_Quest);
    bind(_BtBag, &LobbyMain::OnClick_Bag);
    bind(_BtBook, &LobbyMain::OnClick_Book);
    bind(_BtEvent, &LobbyMain::OnClick_Event);
    bind(_BtMap, &LobbyMain::OnClick_MapPopup);
    bind(_BtShop, &LobbyMain::OnClick_Shop);
    bind(_BtRanking, &LobbyMain::OnClick_RankingPopup);
    bind(_BtPatrol, &LobbyMain::OnClick_Patrol);
    bind(_BtParty, &LobbyMain::OnClick_Party);
    bind(_BtCharacterInfo, &LobbyMain::OnClick_CharacterInfo);
    bind(_BtSummon, &LobbyMain::OnClick_Summon);
    if (::UI::QvButton* play = _BtPlay.Get()) play->onClick.AddListener([this] { OnClick_Play(); });
    if (Setting::SettingPanel* settings = _settingPanel.Get()) settings->Owner().SetActive(false);
    TutorialManager::SetCurTutorial(false);
}

// The flag goes false first. Suspended coroutines and the event popup's callback own copies of the
// pointer, so they can still read it after this object is gone, and then stop.
void LobbyMain::OnDestroy() {
    *alive_ = false;
    if (::UI::QvButton* play = _BtPlay.Get()) play->onClick.RemoveAllListeners();
    EventDisp::EventDispatcher::Instance().Unregister(*this);
    // The locale manager may already be gone at shutdown, so it is asked for only while it is
    // initialised.
    if (languageSubscription_ && LocaleManager::IsInit()) LocaleManager::Instance().UnsubscribeLanguageChanged(*languageSubscription_);
    // Both references are cleared only while they still point here; a newer screen may have taken
    // them over in its own Awake.
    if (_instance.Get() == this) _instance = {};
    if (current_.Get() == this) current_ = {};
}

// Shows the screen and announces its top bar. Only with startTutorial does it go on to the
// automatic rank-up and the tutorials, and an open character popup stops it before them.
void LobbyMain::OnEnter(bool startTutorial) {
    if (GameManager::Instance().IsLeavingCurrentScene) return;
    isOnEnter = true;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    SetPlayButton();
    auto param = std::make_shared<EventDisp::ChangeTopInfoParam>();
    param->TopInfoType = _topInfoType;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDpType::OnChangeTopInfo, param);
    if (!startTutorial) return;
    LevelUpPopupOpen = false;
    if (CharacterEnahncePopupOpen) return;
    PlayerServices* player = ServiceManager::Instance().Player.get();
    // A true result is kept as the popup flag, so the tutorials do not start over that popup.
    // Without player services the flag is false and the tutorials start.
    CharacterEnahncePopupOpen = player && player->Characters.AutoRankUp();
    if (CharacterEnahncePopupOpen) return;
    TutorialManager::StartStep();
    TutorialManager::StartLobbyMainSubTutorial();
}

// Hides by alpha and stops blocking raycasts but leaves the object active, so events still reach
// the screen. Update starts no refresh until the next OnEnter.
void LobbyMain::OnLeave() {
    isOnEnter = false;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
}

void LobbyMain::Update() {
    // A refresh needs the screen entered, the flag armed and the clock strictly past the stored
    // time; at exactly nextDailyResetTime it still waits.
    if (!isOnEnter || !refreshTime || !(nextDailyResetTime < Clock().Utc)) return;
    // Cleared before the first wait, so later frames start no second refresh.
    refreshTime = false;
    // RefreshAttendance arms the flag again at the end of Refresh.
    platform::FireAndForget(RefreshLobby(), "the lobby");
}

platform::Task<void> LobbyMain::RefreshLobby() {
    const std::shared_ptr<bool> alive = alive_;
    const LobbyDailySteps steps = LobbyDailySteps::Resolved();
    // The season is read before Refresh, so the cache already holds the new value when the ranking
    // step runs.
    auto season = steps.GetSeasonNumber(Clock().Local());
    co_await platform::Settled(season);
    if (!*alive) co_return;
    // A failed read is only logged; the season cached earlier stays, and the refresh goes on.
    if (season.IsFaulted()) {
        platform::Log::Warning("The ranking season could not be read: " + platform::ExceptionMessage(season.Exception()));
    }
    else MyInfo::WeeklyRankingSeason() = season.Result();
    auto refreshing = Refresh(true);
    co_await platform::Settled(refreshing);
}

platform::Task<void> LobbyMain::Refresh(bool showLock) {
    // Nothing is refreshed while auto play skips the lobby, which is why EnterAfterLoading clears
    // that mode before it calls here.
    if (AutoPlayTypeHelper::IsSkipLobby(MyInfo::AutoPlayType())) co_return;
    const std::shared_ptr<bool> alive = alive_;
    // RunStep takes each step by reference, so this copy has to live in the coroutine frame until
    // the last one is awaited.
    const LobbyDailySteps steps = LobbyDailySteps::Resolved();
    LockScope lock(showLock);
    CanShowAttendance = false;
    // Set before the steps so that a failure below can replace it. The added second puts the
    // refresh just past the reset: for a reset at 05:00:00 it becomes due after 05:00:01.
    nextDailyResetTime = ResetTimeHelper::GetNextDailyResetTime(Clock()) + platform::TimeSpan::FromSeconds(1);
    auto shop = RunStep("shop clean-up", steps.ResetAllShopHistory);
    // Each step is awaited before the next begins, and a false result does not stop the sequence.
    // The early returns leave closing the lock to LockScope's destructor.
    const bool shopDone = co_await shop;
    if (!*alive) co_return;
    auto quests = RunStep("quest reset", steps.ResetQuest);
    const bool questsDone = co_await quests;
    if (!*alive) co_return;
    auto ranking = RunStep("ranking entry", steps.SetBattlePowerRanking);
    const bool rankingDone = co_await ranking;
    if (!*alive) co_return;
    // The lock ends here, before RefreshAttendance starts the popups.
    lock.Close();
    // A failed step is tried again a while later rather than at the next reset.
    if (!shopDone || !questsDone || !rankingDone) {
        // One failed step is enough for the retry, which runs the whole refresh again, including
        // the steps that succeeded.
        nextDailyResetTime = Clock().Utc + platform::TimeSpan::FromSeconds(kRetryAfterFailureSeconds);
    }
    RefreshAttendance();
}

// Once the event content is open, the check-in and its popups come before the level-up; until then
// the level-up comes at once.
void LobbyMain::RefreshAttendance() {
    if (TutorialManager::CheckSubTutorialDone(SubTutorialType::ContentsOpenEvent, "")) {
        CanShowAttendance = true;
        platform::FireAndForget(AttendThenShowPopups(), "the attendance check-in");
    } else {
        platform::FireAndForget(ShowAccountLevelUp(), "the lobby");
    }
    // Neither task above is waited for, so Update can watch for the next reset while popups are
    // still open.
    refreshTime = true;
}

platform::Task<void> LobbyMain::AttendThenShowPopups() {
    const std::shared_ptr<bool> alive = alive_;
    const LobbyDailySteps steps = LobbyDailySteps::Resolved();
    auto attending = steps.SetAttendance();
    co_await platform::Settled(attending);
    if (!*alive) co_return;
    // The popups are chosen from the cached records, so a failed check-in shows none.
    if (attending.IsFaulted()) {
        platform::Log::Warning("The attendance check-in failed: " + platform::ExceptionMessage(attending.Exception()));
        CanShowAttendance = false;
        co_return;
    }
    OnShowLobbyPopup();
}

// Asks for at most one event popup per call; the callback given to that popup calls this again.
// The scan starts over from the first row each time, so a row already shown is passed over only
// once its record is no longer due. When no row is due, the chain goes on to the level-up.
void LobbyMain::OnShowLobbyPopup() {
    const auto& table = StaticData::StoreTables().AttendanceInfo;
    const ServerTime& clock = Clock();
    if (table) {
        for (const StaticData::AttendanceInfo& row : table->GetList()) {
            if (row.EventInfo == nullptr || !row.EventInfo->IsEnable(clock)) continue;
            const std::string id = row.Id.value_or(std::string());
            const auto* record = MyInfo::Attendances().Find(id);
            // A table the check-in made no record for has nothing to show; the next one may.
            if (record == nullptr || !*record) continue;
            const platform::DateTime rewarded = (*record)->RewardedUtc;
            // MinValue marks a reward never taken. Otherwise the row is due when a daily reset has
            // passed since the last one: a reward taken an hour before the reset is due again
            // after it, one taken an hour after it is not.
            const bool due = rewarded == platform::DateTime::MinValue || ResetTimeHelper::CheckDailyReset(clock, rewarded);
            if (!due) continue;
            if (IShortcutScreens* screens = Screens()) {
                const std::shared_ptr<bool> alive = alive_;
                // The popup may outlive this screen, so the callback carries its own copy of the
                // flag and reads it before touching this.
                screens->ShowEvent(id, true, [this, alive] {
                    if (*alive) OnShowLobbyPopup();
                });
            }
            return;
        }
    }
    CanShowAttendance = false;
    platform::FireAndForget(ShowAccountLevelUp(), "the lobby");
}

platform::Task<void> LobbyMain::ShowAccountLevelUp() {
    const std::shared_ptr<bool> alive = alive_;
    const LobbyDailySteps steps = LobbyDailySteps::Resolved();
    RefreshGuideQuest();
    RedDot::GrowthFoundRedDotHelper::RefreshGrowthFoundModels();
    auto levelUp = steps.AccountLevelUp();
    co_await platform::Settled(levelUp);
    if (!*alive) co_return;
    // Result is read only when the task did not fault. True means the service shows its popup, so
    // OnEnter is not called here and the tutorials wait.
    LevelUpPopupOpen = !levelUp.IsFaulted() && levelUp.Result();
    if (levelUp.IsFaulted()) platform::Log::Warning("The account level-up failed: " + platform::ExceptionMessage(levelUp.Exception()));
    if (!LevelUpPopupOpen) OnEnter(true);
}

void LobbyMain::OnChangeNickName(std::optional<std::string> nickName) {
    if (!nickName) return;
    // The name is moved into the coroutine's own parameter, which stays valid across its waits.
    platform::FireAndForget(ChangeNickName(std::move(*nickName)), "the lobby");
}

platform::Task<void> LobbyMain::ChangeNickName(std::string nickName) {
    const std::shared_ptr<bool> alive = alive_;
    const LobbyDailySteps steps = LobbyDailySteps::Resolved();
    // Passed as a copy, because the success toast below still needs the name.
    auto changing = steps.ChangeNickName(nickName);
    co_await platform::Settled(changing);
    if (!*alive) co_return;
    const bool changed = !changing.IsFaulted() && changing.Result();
    if (!changed) {
        ServiceNeighbours::Toast(CodeLocale::Service_UI_NotEnough_Jewel);
        co_return;
    }
    if (MainView::Top::AccountElement* account = _accountElement.Get()) account->SetData();
    ServiceNeighbours::Toast(CodeLocale::Service_UI_ChangeNickName, {nickName});
}

void LobbyMain::OnServiceReady(std::shared_ptr<EventDisp::EventParamType> /*param*/) {
    if (MainView::Top::AccountElement* account = _accountElement.Get()) account->SetData();
    if (MainView::CharacterLobbySlotPanel* slots = _characterSlotPanel.Get()) slots->SetData();
    SetBattlePower();
    RefreshGuideQuest();
}

void LobbyMain::OnLoadingComplete(std::shared_ptr<EventDisp::EventParamType> /*param*/) {
    platform::FireAndForget(EnterAfterLoading(), "the lobby");
}

platform::Task<void> LobbyMain::EnterAfterLoading() {
    const std::shared_ptr<bool> alive = alive_;
    if (AutoPlayTypeHelper::IsSkipLobby(MyInfo::AutoPlayType())) {
        // The replay modes play the selected map again; any other lobby-skipping mode takes the
        // next map of the last played group.
        const bool replay = MyInfo::AutoPlayType() == AutoPlayType::Replay || MyInfo::AutoPlayType() == AutoPlayType::AutoReplay;
        const std::string mapId = replay ? MyInfo::SelectedMapId() : MyInfo::GetNextMapId(MyInfo::GetLastPlayMapGroup(false));
        // A playable map starts the battle without entering the lobby, and the auto play mode
        // stays set.
        if (MapHelper::CanPlay(mapId)) {
            MyInfo::SetSelectedMapId(mapId);
            StartGamePlay(GameModeType::Play);
            co_return;
        }
        // Cleared before Refresh, which returns at once while a lobby-skipping mode is set. This
        // refresh shows no network lock.
        MyInfo::SetAutoPlayType(AutoPlayType::None);
        auto refreshing = Refresh(false);
        co_await platform::Settled(refreshing);
        if (!*alive) co_return;
    }
    RefreshIcon();
    RefreshAllBadges();
    // Enters without the tutorials, which are left to the OnEnter at the end of the popup chain.
    OnEnter(false);
    MyInfo::SetAutoPlayType(AutoPlayType::None);
}

void LobbyMain::StartGamePlay(GameModeType modeType) {
    Play::GamePlayData data;
    data.GameMode = modeType;
    // The map comes from the player cache, so callers must select it first.
    data.MapDetailId = MyInfo::SelectedMapId();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits of the seconds since the epoch: 4294967301 would give 5. Two starts
    // within the same second get the same seed.
    data.RandomSeed = static_cast<uint32_t>(static_cast<uint64_t>(seconds));
    StartRoutine(GameManager::Instance().LoadInGameSceneContext(std::move(data), false));
}

void LobbyMain::OnChangeMapId(std::shared_ptr<EventDisp::EventParamType> /*param*/) { SetPlayButton(); }
void LobbyMain::OnProgressChanged(std::shared_ptr<EventDisp::EventParamType> /*param*/) { RefreshGuideQuest(); }
void LobbyMain::OnPatrolReward(std::shared_ptr<EventDisp::EventParamType> /*param*/) {
    RefreshGuideQuest();
    RedDot::RedDotManager::Instance().RefreshModel(RedDot::RedDotType::PatrolIcon);
}

void LobbyMain::RefreshGuideQuest() {
    if (MainView::GuideQuestPanel* guide = _guideQuestPanel.Get()) guide->SetData();
}

// Entries are null for icons the scene did not place, so users test each one. A new icon needs a
// place here, or RefreshIcon and ContentIcon miss it.
std::array<MainView::UIContentIcon*, 13> LobbyMain::Icons() const {
    return {_BtSetting.Get(), _BtMail.Get(), _BtQuest.Get(),   _BtBag.Get(),   _BtEvent.Get(),           _BtMap.Get(),
            _BtShop.Get(),    _BtRanking.Get(), _BtPatrol.Get(), _BtParty.Get(), _BtCharacterInfo.Get(), _BtSummon.Get(), _BtBook.Get()};
}

MainView::UIContentIcon* LobbyMain::ContentIcon(ContentIconType type) const {
    for (MainView::UIContentIcon* icon : Icons()) {
        if (icon && icon->IconType() == type) return icon;
    }
    return nullptr;
}

void LobbyMain::RefreshIcon() {
    for (MainView::UIContentIcon* icon : Icons()) {
        // The mail icon is the one left out of this refresh.
        if (icon && icon != _BtMail.Get()) icon->Refesh();
    }
    // The pass carousel opens with the shop; it is set up either way.
    if (MainView::PassPackagePanel* passes = _passPackagePanel.Get()) {
        passes->Owner().SetActive(TutorialManager::CheckSubTutorialDone(SubTutorialType::ContentsOpenShop, "ContentsOpenShop_End"));
        passes->InitPackages();
    }
}

void LobbyMain::SetBattlePower() {
    float sum = 0;
    Common::CharacterStatManager& stats = Common::CharacterStatManager::Instance();
    for (const auto& [slot, character] : MyInfo::EquippedCharacters()) {
        if (character) sum += stats.GetDps(character.get());
    }
    // Shown rounded, as every other battle-power figure is; stored cut to a whole number.
    if (QvText* text = _BattlePower.Get()) text->SetText(Extensions::ToCommaString(sum));
    // A sum of 1234.9 is stored as 1234. Zero, negative and NaN sums become 0, since converting a
    // float of -1 or below to an unsigned type is undefined.
    MyInfo::SetBattlePower(sum > 0 ? static_cast<uint64_t>(sum) : 0);
}

std::string LobbyMain::PlayStageText() const {
    const QvText* text = _playMapText.Get();
    return text ? text->GetText() : std::string();
}

std::string LobbyMain::BattlePowerText() const {
    const QvText* text = _BattlePower.Get();
    return text ? text->GetText() : std::string();
}

void LobbyMain::SetPlayButton() {
    // The id is kept for OnClick_Play, so the label and the tap refer to the same stage.
    playMapId_ = MyInfo::GetNextMapId(MyInfo::GetLastPlayMapGroup(true));
    const auto& table = StaticData::StoreTables().MapDetailInfo;
    const StaticData::MapDetailInfo* stage = StaticData::NeededRow(table, playMapId_);
    if (::UI::QvButton* play = _BtPlay.Get()) play->SetEnable(true);
    // A missing row leaves the label as it was; the button has been enabled already.
    if (!stage) return;
    const bool boss = stage->MapUI.MapType == MapType::Boss;
    if (QvText* label = _playMapText.Get()) {
        // A group named "Forest" gives "Forest 12" for stage number 12 and "Forest BOSS" for a
        // boss stage.
        label->SetText(MapGroupTypeHelper::GetLocaleName(stage->GroupType) + " " + (boss ? std::string("BOSS") : std::to_string(stage->MapUI.Number)));
    }
}

void LobbyMain::OnClick_Setting() {
    Setting::SettingPanel* settings = _settingPanel.Get();
    if (!settings) return;
    settings->Owner().SetActive(true);
    settings->Show();
}
// The mailbox lives over the main screen: made from its template on the first tap when the scene
// placed none, then shown afresh on each.
void LobbyMain::OnClick_Mail() {
    Mail::MailPanel* mail = _mailPanel.Get();
    if (!mail) {
        const auto mailTemplate = platform::UiTemplates::Find(kMailPanelTemplate);
        mail = mailTemplate ? mailTemplate->Instantiate<Mail::MailPanel>(&Owner()) : nullptr;
        if (!mail) {
            platform::Log::Warning("The lobby has no mailbox template");
            return;
        }
        // Kept so that later taps reuse this panel instead of making another.
        _mailPanel = platform::Ref<Mail::MailPanel>(mail);
    }
    mail->Owner().SetActive(true);
    // Reads the player cache again, so mail that came in while the panel was closed appears.
    mail->SetData();
}
// Like the other handlers that go through Screens, this does nothing beyond the logged warning
// when no screens are installed.
void LobbyMain::OnClick_Quest() {
    if (IShortcutScreens* screens = Screens()) screens->ShowDailyQuest();
}
void LobbyMain::OnClick_Bag() {
    if (IShortcutScreens* screens = Screens()) screens->ShowBag();
}
void LobbyMain::OnClick_Book() {
    if (IShortcutScreens* screens = Screens()) screens->ShowBook();
}
void LobbyMain::OnClick_Event() {
    if (IShortcutScreens* screens = Screens()) screens->ShowEvent(std::string(), false, {});
}
void LobbyMain::OnClick_MapPopup() {
    if (IShortcutScreens* screens = Screens()) screens->ShowMapSelect();
}
void LobbyMain::OnClick_Shop() {
    if (IShortcutScreens* screens = Screens()) screens->ShowShop(ShopCategoryType::Free, true);
}
void LobbyMain::OnClick_RankingPopup() {
    if (IShortcutScreens* screens = Screens()) screens->ShowBattlePowerRanking();
}
void LobbyMain::OnClick_Patrol() {
    if (IShortcutScreens* screens = Screens()) screens->ShowPatrol();
}
void LobbyMain::OnClick_Party() {
    if (IShortcutScreens* screens = Screens()) screens->ShowPartySetup();
}
// Opens the character in the lowest-numbered filled slot, or Slot1 without a character when there
// is none.
void LobbyMain::OnClick_CharacterInfo() {
    IShortcutScreens* screens = Screens();
    if (!screens) return;
    // A null pointer to one map entry; decltype takes the type without evaluating begin.
    const auto* lowest = static_cast<decltype(&*MyInfo::EquippedCharacters().begin())>(nullptr);
    for (const auto& entry : MyInfo::EquippedCharacters()) {
        // The map's order is not relied on, and slot 0 is skipped: with characters in slots 0, 3
        // and 2, slot 2 is chosen.
        if (entry.first != 0 && entry.second && (!lowest || entry.first < lowest->first)) lowest = &entry;
    }
    if (lowest) screens->ShowCharacterInfo(static_cast<CharacterSlotType>(lowest->first), lowest->second->Id);
    else screens->ShowCharacterInfo(CharacterSlotType::Slot1, std::string());
}
void LobbyMain::OnClick_Summon() {
    if (IShortcutScreens* screens = Screens()) screens->ShowSummon(ShopSubCategoryType::CharacterBox);
}
void LobbyMain::OnClick_Play() {
    // SetPlayButton chose the id earlier, but whether it can be played is tested at the moment of
    // the tap.
    if (playMapId_.empty() || !MapHelper::CanPlay(playMapId_)) return;
    // The selection is stored before the popup opens and stays even when no popup can be shown.
    MyInfo::SetSelectedMapId(playMapId_);
    const auto& table = StaticData::StoreTables().MapDetailInfo;
    const StaticData::MapDetailInfo* stage = table ? (*table)[playMapId_] : nullptr;
    IShortcutScreens* screens = Screens();
    if (stage && screens) screens->ShowMapInfo(*stage, true);
}
// Start binds no icon to this handler or to the three after it.
void LobbyMain::OnClick_MonthlyFee() {
    if (IShortcutScreens* screens = Screens()) screens->ShowMonthlyFee();
}
void LobbyMain::OnClick_GrowthFound() {
    if (IShortcutScreens* screens = Screens()) screens->ShowGrowthFound();
}
void LobbyMain::OnClick_FriendPopup() {
    if (IShortcutScreens* screens = Screens()) screens->ShowBattlePowerFriends();
}
void LobbyMain::OnClick_SeasonPass() {
    if (IShortcutScreens* screens = Screens()) screens->ShowSeasonPass();
}

}  // namespace QARVO::Lobby
