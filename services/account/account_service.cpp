/*
 * Signs the player in: it finds or creates the account, gathers its documents into one parameter
 * object and sends that to the listeners of the completed log-in. The work runs as a coroutine
 * that can outlive the service, so a shared run object carries its state along with a weak token
 * for the service's lifetime. After a wait, that token has to be checked before the service is
 * used again. The session is renewed and the watch for a second log-in is set before the
 * completion message goes out.
 */
#include "services/account/account_service.h"

#include <utility>

#include "cloud/tabulon_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/account_params.h"
#include "foundation/locale/code_locale_manager.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "foundation/time/server_time.h"
#include "platform/async/fire_and_forget.h"
#include "player/db/book.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/equipment.h"
#include "player/db/growth_found.h"
#include "player/db/issue_serial.h"
#include "player/db/map_clear.h"
#include "player/db/money.h"
#include "player/db/my_friend.h"
#include "player/db/progress.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/db/season_pass.h"
#include "player/db/shop_history.h"
#include "player/db/tutorial.h"
#include "player/my_info/my_info.h"
#include "services/mail/mail_service.h"
#include "services/neighbours/service_neighbours.h"
#include "services/tutorial/user_log_service.h"

namespace QARVO::Server::Service {

using Model::DB::Account;
using Param = EventDisp::OnLogInCompletedParam;

// State of one log-in, kept outside the service so that it survives while the coroutine waits. The
// self pointer may be used only while Gone() is false.
struct AccountService::LogInRun {
    AccountService* self;
    std::weak_ptr<bool> alive;
    bool isNewUser;
    StepCallback onStep;
    // Shared because the same object is filled during the reads and later handed to the event's
    // listeners.
    std::shared_ptr<Param> param = std::make_shared<Param>();
    std::shared_ptr<Account> account{};

    bool Gone() const { return alive.expired(); }
    void Step(EntryToLobbyStep step) const {
        // The callback is optional, and calling an empty std::function would throw.
        if (onStep) onStep(step);
    }
};

// The documents a new account starts with. RunLogIn passes them on directly, so they need not be
// read back after being stored.
struct AccountService::NewAccount {
    std::shared_ptr<Account> account;
    std::shared_ptr<Model::DB::Character> character;
    std::shared_ptr<Model::DB::IssueSerial> issueSerial;
    std::vector<std::shared_ptr<Model::DB::Money>> monies;
};

namespace {

// The preferences that lead this device back to its account: wiping them would make the next launch
// create a second account and lose the first.
void WipePreferencesKeepingTheAccount() {
    const std::string authId = PlayerPrefsManager::Get<std::string>(PlayerPrefsKey::User::AuthId, std::string());
    // The flags keep a missing key missing; without them the defaults, an empty string and -1,
    // would be written back as if they were real values.
    const bool hadAuthId = PlayerPrefsManager::Contains(PlayerPrefsKey::User::AuthId);
    const int64_t oidAccount = PlayerPrefsManager::Get<int64_t>(PlayerPrefsKey::User::OidAccount, -1);
    const bool hadOidAccount = PlayerPrefsManager::Contains(PlayerPrefsKey::User::OidAccount);
    // Everything to be kept has to be read before this line.
    PlayerPrefsManager::DeleteAll();
    if (hadAuthId) PlayerPrefsManager::Set(PlayerPrefsKey::User::AuthId, authId);
    if (hadOidAccount) PlayerPrefsManager::Set(PlayerPrefsKey::User::OidAccount, oidAccount);
    PlayerPrefsManager::Save();
}

}  // namespace

AccountService::AccountService(const ServerTime& clock, MailService& mail, UserLogService& userLogs, FriendService& friends,
                               const RankingService& ranking, const TimeRewardService& timeRewards)
    : AccountService(clock, mail, userLogs, AccountSources::Of(friends, ranking, timeRewards)) {}

AccountService::AccountService(const ServerTime& clock, MailService& mail, UserLogService& userLogs, AccountSources sources)
    : clock_(clock), mail_(mail), userLogs_(userLogs), sources_(std::move(sources)) {}

void AccountService::LogIn(bool isNewUser, StepCallback onEntryToLobbyStep) {
    // The caller does not wait. Progress is reported through the step callback and the end through
    // the OnLogInCompleted message.
    platform::FireAndForget(LogInAsync(isNewUser, std::move(onEntryToLobbyStep)), "the account log-in");
}

platform::Task<void> AccountService::LogInAsync(bool isNewUser, StepCallback onEntryToLobbyStep) {
    // The run takes a weak reference to alive_, so it can tell when the service is gone without
    // keeping it alive.
    auto run = std::make_shared<LogInRun>(LogInRun{this, alive_, isNewUser, std::move(onEntryToLobbyStep)});
    return RunLogIn(std::move(run));
}

// Takes the run by value, which keeps it in the coroutine for as long as the log-in lasts.
// References to run->param and the run itself stay valid across every wait.
platform::Task<void> AccountService::RunLogIn(std::shared_ptr<LogInRun> run) {
    AccountService* const owner = run->self;
    if (owner->sources_.GetSeasonNumber) {
        auto season = owner->sources_.GetSeasonNumber(owner->clock_.Local());
        // Stored before the collections are read, since the ranking is requested for this season.
        MyInfo::WeeklyRankingSeason() = co_await season;
        if (run->Gone()) co_return;
    }
    run->account = co_await TabulonManager::Instance().GetAccount();
    if (run->Gone()) co_return;
    Param& param = *run->param;
    param.IssueSerial = std::make_shared<Model::DB::IssueSerial>(MyInfo::OidAccount());
    auto mails = owner->mail_.GetMailList();
    // A new account keeps this list, while for an existing one ReadCollections reads the mails
    // again and replaces it.
    param.Mails = co_await mails;
    if (run->Gone()) co_return;
    // A player not flagged as new is still given a fresh account when no stored one was found.
    if (run->isNewUser || !run->account) {
        auto creating = CreateAccountDocuments();
        NewAccount created = co_await creating;
        if (run->Gone()) co_return;
        run->account = created.account;
        // The other collections stay empty, which matches an account that owns nothing else yet.
        param.Characters.push_back(created.character);
        param.IssueSerial = created.issueSerial;
        param.Monies = created.monies;
        ServiceNeighbours::Analytics("NewAccount");
    } else {
        // Passing a reference is fine because this coroutine holds the run until the reading has
        // ended.
        auto reading = ReadCollections(*run);
        co_await reading;
        if (run->Gone()) co_return;
    }
    run->Step(EntryToLobbyStep::Entry_24_Login_End);
    // Comes before the completion message so that listeners already find the account in MyInfo.
    owner->UpdateSession(run->account);
    TabulonManager::Instance().ListenAccountDoc([owner, alive = run->alive] {
        // The listener may fire long after the log-in, so it carries its own token and does
        // nothing once the service is gone.
        if (!alive.expired()) owner->OnDuplicatedLogIn();
    });
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnLogInCompleted, run->param);
    ServiceNeighbours::Analytics("LogIn");
}

// Reads the stored collections one after another into the parameter. The service's lifetime is
// checked before self is used or a step is reported; the reads in between touch only the manager
// and the run, so they need no check of their own.
platform::Task<void> AccountService::ReadCollections(LogInRun& run) {
    Param& param = *run.param;
    AccountService& self = *run.self;
    const int64_t oidAccount = MyInfo::OidAccount();
    param.CharacterBooks = co_await TabulonManager::Instance().GetAll<Model::DB::Book>();
    param.Characters = co_await TabulonManager::Instance().GetAll<Model::DB::Character>();
    param.Consumes = co_await TabulonManager::Instance().GetAll<Model::DB::Consume>();
    param.Equipments = co_await TabulonManager::Instance().GetAll<Model::DB::Equipment>();
    if (run.Gone()) co_return;
    run.Step(EntryToLobbyStep::Entry_22_Login_Character);
    // A source that is not set is skipped, and its part of the parameter keeps its default.
    if (self.sources_.GetFriend) {
        auto profile = self.sources_.GetFriend(oidAccount);
        param.Friend = co_await profile;
        if (run.Gone()) co_return;
    }
    if (self.sources_.GetRanking) {
        auto ranking = self.sources_.GetRanking(MyInfo::WeeklyRankingSeason(), oidAccount);
        param.Ranking = co_await ranking;
        if (run.Gone()) co_return;
    }
    param.Relics = co_await TabulonManager::Instance().GetAll<Model::DB::Relic>();
    param.Runes = co_await TabulonManager::Instance().GetAll<Model::DB::Rune>();
    // The serial document is filed under the account id written as text.
    auto serials = TabulonManager::Instance().Get<Model::DB::IssueSerial>(std::to_string(oidAccount));
    param.IssueSerial = co_await serials;
    param.Mails = co_await TabulonManager::Instance().GetAll<Model::DB::Mail>();
    if (run.Gone()) co_return;
    run.Step(EntryToLobbyStep::Entry_23_Login_Equipment);
    param.MapClears = co_await TabulonManager::Instance().GetAll<Model::DB::MapClear>();
    param.Monies = co_await TabulonManager::Instance().GetAll<Model::DB::Money>();
    param.MyFriends = co_await TabulonManager::Instance().GetAll<Model::DB::MyFriend>();
    param.Progresses = co_await TabulonManager::Instance().GetAll<Model::DB::Progress>();
    param.SeasonPasses = co_await TabulonManager::Instance().GetAll<Model::DB::SeasonPass>();
    param.ShopHistories = co_await TabulonManager::Instance().GetAll<Model::DB::ShopHistory>();
    param.GrowthFounds = co_await TabulonManager::Instance().GetAll<Model::DB::GrowthFound>();
    param.Tutorials = co_await TabulonManager::Instance().GetAll<Model::DB::Tutorial>();
    // Needed here because sources_ and userLogs_ below belong to the service.
    if (run.Gone()) co_return;
    if (self.sources_.GetAllTimeReward) {
        auto timeRewards = self.sources_.GetAllTimeReward();
        const auto read = co_await timeRewards;
        if (run.Gone()) co_return;
        // No value from the source leaves the list empty and does not stop the log-in.
        if (read) param.TimeRewards = *read;
    }
    auto userLogs = self.userLogs_.GetAllUserLog();
    const auto logs = co_await userLogs;
    // Nothing after this last wait uses the service, and RunLogIn makes the next check.
    if (logs) param.UserLogs = *logs;
}

// Creates and stores the account alone, without renewing a session or sending the completion
// message, so it does not sign the player in.
platform::Task<std::shared_ptr<Account>> AccountService::CreateNewAccount() {
    auto creating = CreateAccountDocuments();
    NewAccount created = co_await creating;
    ServiceNeighbours::Analytics("NewAccount");
    co_return created.account;
}

// Builds the starting documents, commits them in one batch and resets the device's preferences.
platform::Task<AccountService::NewAccount> AccountService::CreateAccountDocuments() {
    NewAccount created;
    // The starting nickname is the tail of the enciphered token, whose characters differ between
    // accounts.
    created.account = std::make_shared<Account>(MyInfo::AuthOidAccount(), MyInfo::GetSimpleAuthOidAccount(MyInfo::AuthOidAccount()));
    created.character = std::make_shared<Model::DB::Character>(kDefaultCharacterId);
    // Slot 1 is the first party slot, so the new player starts with a character in the party.
    created.character->EquippedSlot = 1;
    created.issueSerial = std::make_shared<Model::DB::IssueSerial>(MyInfo::OidAccount());
    // Gold gets a document even at zero, so all three currencies exist from the start.
    created.monies = {std::make_shared<Model::DB::Money>(MoneyType::Gold, 0, 0),
                      std::make_shared<Model::DB::Money>(MoneyType::Jewel, kStartingJewel, 0),
                      std::make_shared<Model::DB::Money>(MoneyType::Stamina, kStartingStamina, 0)};
    auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetBatchAccount(&batch, created.account);
    tabulon.AddSetBatch(&batch, created.character);
    tabulon.AddSetBatch(&batch, created.issueSerial);
    tabulon.AddSetListBatch(&batch, &created.monies);
    auto commit = tabulon.CommitBatch(&batch);
    co_await commit;
    // Placed after the commit: if that throws, the coroutine ends here and the preferences stay as
    // they were.
    WipePreferencesKeepingTheAccount();
    // The starting hero counts as seen, so the party badge does not light for it.
    PlayerPrefsManager::Set(PlayerPrefsKey::User::EquippedCharacterIds, std::vector<std::string>{std::string(kDefaultCharacterId)});
    PlayerPrefsManager::Save();
    co_return created;
}

std::string AccountService::SessionKey(platform::DateTime utc) const {
    // Without an Auth document the key simply begins with "@".
    const std::string authId = MyInfo::Auth() ? MyInfo::Auth()->AuthId : std::string();
    return authId + "@" + utc.ToString("yyyy-MM-dd(HH-mm-ss)");
}

void AccountService::UpdateSession(const std::shared_ptr<Account>& account) {
    // Without an account there is no session to renew, and the cached account is left alone.
    if (!account) return;
    // The account passed in keeps its old session key.
    auto copy = std::make_shared<Account>(*account);
    // Read once, so the time inside the key and the limit 30 minutes later start from the same
    // moment.
    const platform::DateTime now = clock_.Utc;
    copy->UpdateSessionKey(SessionKey(now), now.AddMinutes(30), clock_);
    // Comes before the std::move below, which leaves copy empty.
    MyInfo::SetAccount(copy);
    // The log-in does not wait for this write, so the cache can hold the new key before storage
    // does.
    platform::FireAndForget(WriteSession(std::move(copy)), "the session key");
}

// Holds its own shared pointer, so the document stays alive until the write has finished.
platform::Task<void> AccountService::WriteSession(std::shared_ptr<Account> account) {
    auto writing = TabulonManager::Instance().SetAccount(account);
    co_await writing;
}

void AccountService::OnDuplicatedLogIn() {
    // The game quits from the message's callback and not directly, so the player gets to see the
    // reason first.
    ServiceNeighbours::OkMessage(CodeLocaleManager::GetValue(CodeLocale::Service_UI_DuplicatedLogIn), [] { ServiceNeighbours::QuitGame(); });
}

}  // namespace QARVO::Server::Service
