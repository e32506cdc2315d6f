/*
 * Submits the player's ranking entry, loads leaderboards into the MyInfo cache and mails rewards
 * for the season before. SetRanking rebuilds the entry from cached counters and battle power and
 * writes it only when it differs from the cached one. The two list loads hold the lock during the
 * read and answer with an event. RewardLastSeason gathers its mails and the flagged entry in one
 * batch and touches the cache after the commit.
 */
#include "services/social/ranking_service.h"

#include <exception>
#include <utility>
#include <vector>

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "foundation/cipher/aes_encryption.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/social_params.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "foundation/time/server_time.h"
#include "platform/async/settled.h"
#include "platform/datetime/time_span.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_key.h"
#include "services/neighbours/service_neighbours.h"
#include "services/social/list_read_failure.h"

namespace QARVO::Server::Service {
namespace {

using Model::DB::Mail;
using Model::DB::Ranking;

constexpr RankingType kTypes[] = {RankingType::ChallengeRaidScore, RankingType::ChallengeInfinityScore, RankingType::BattlePower};

uint64_t CounterValue(RankingType type) {
    const auto counter = MyInfo::Progresses().Get(ProgressKey::GetTotalRankScoreKeys(type));
    return counter ? counter->Value : 0;
}

void SendList(const TabulonRanking::Models& models) {
    auto param = std::make_shared<EventDisp::OnGetRankingModelsParam>();
    param->RankingModels = models;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnGetRankingModels, param);
}


// Clears the in-flight mark however the reward run ends.
class RewardingScope {
public:
    explicit RewardingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~RewardingScope() { flag_ = false; }
    RewardingScope(const RewardingScope&) = delete;
    RewardingScope& operator=(const RewardingScope&) = delete;

private:
    // A reference into the service, so the service has to outlive a reward run that is still
    // suspended.
    bool& flag_;
};

}  // namespace

std::shared_ptr<Ranking> RankingService::BuildEntry() {
    auto entry = std::make_shared<Ranking>();
    entry->AuthOidAccount = MyInfo::AuthOidAccount();
    entry->ChallengeRaidScore = CounterValue(RankingType::ChallengeRaidScore);
    entry->ChallengeInfinityScore = CounterValue(RankingType::ChallengeInfinityScore);
    entry->BattlePower = MyInfo::BattlePower();
    // Carried over so that an ordinary score submission does not clear the mark and let the
    // rewards be mailed again; no cached entry means not rewarded.
    entry->CheckLastSeasonReward = MyInfo::Ranking() && MyInfo::Ranking()->CheckLastSeasonReward;
    return entry;
}

std::shared_ptr<Mail> RankingService::RewardMail(RankingType rankingType, size_t place, int32_t season, platform::DateTime madeAt) {
    const std::string type = platform::EnumToString(rankingType);
    const std::string placeText = std::to_string(place);
    auto mail = std::make_shared<Mail>();
    // The time alone repeats within a millisecond; the leaderboard and place keep serials apart.
    mail->Serial = madeAt.ToString("yyyy.MM.dd.HH.mm.ss.fff") + "." + type + "." + placeText;
    // Place 2 for BattlePower in season 14 gives Lobby_Mail_Ranking_BattlePower_2_Reward.14.
    mail->Title = "Lobby_Mail_Ranking_" + type + "_" + placeText + "_Reward." + std::to_string(season);
    const auto& checkWord = TabulonManager::Instance().Settings().EncryptMailKey;
    // The season is not part of this text, so a place in a leaderboard does not get a new plain
    // text when the season changes.
    mail->RewardId = AESEncryption::Encrypt(checkWord.value_or("") + ".Ranking_" + type + "_" + placeText);
    mail->Received = false;
    return mail;
}

platform::Task<void> RankingService::SetRanking(RankingType rankingType) {
    const auto entry = BuildEntry();
    if (entry->IsSame(MyInfo::Ranking().get())) co_return;
    MyInfo::SetRanking(entry);
    // Read once, so the write and the reload name the same season even if it turns over while the
    // write is awaited.
    const int32_t season = MyInfo::WeeklyRankingSeason();
    platform::Task<bool> write = store_.SetRanking(season, entry);
    // Awaited before the read starts, so the reloaded list can hold the score just sent.
    co_await write;
    platform::Task<TabulonRanking::Models> read = store_.GetRankingModels(season, rankingType, kCurrentListLength);
    auto models = co_await read;
    MyInfo::RankingModels().Set(rankingType, std::move(models));
}

platform::Task<void> RankingService::GetRankingModels(RankingType rankingType) {
    ServiceNeighbours::LockShow();
    platform::Task<TabulonRanking::Models> read = store_.GetRankingModels(MyInfo::WeeklyRankingSeason(), rankingType, kCurrentListLength);
    co_await platform::Settled(read);
    if (read.IsFaulted()) co_return ReportListReadFailure("ranking list", read.Exception());
    auto models = read.Result();
    MyInfo::RankingModels().Set(rankingType, models);
    ServiceNeighbours::LockClose();
    SendList(models);
}

platform::Task<void> RankingService::GetLastRankingModels(RankingType rankingType) {
    ServiceNeighbours::LockShow();
    platform::Task<TabulonRanking::Models> read = store_.GetRankingModels(MyInfo::WeeklyRankingSeason() - 1, rankingType, kLastListLength);
    co_await platform::Settled(read);
    if (read.IsFaulted()) co_return ReportListReadFailure("ranking list", read.Exception());
    auto models = read.Result();
    MyInfo::LastSeasonRankingModels().Set(rankingType, models);
    ServiceNeighbours::LockClose();
    SendList(models);
}

platform::Task<bool> RankingService::RefreshRanking(RankingType rankingType) {
    const std::string key = PlayerPrefsKey::User::RankingRefreshTimeKey(rankingType);
    // A leaderboard never refreshed has no stored time and gets MinValue, so its first refresh
    // passes.
    const platform::DateTime allowedFrom = PlayerPrefsManager::Get<platform::DateTime>(key, platform::DateTime::MinValue);
    // Strictly later: a window that ends at 12:10 still refuses at exactly 12:10.
    if (!(clock_.Utc > allowedFrom)) co_return false;
    platform::Task<void> submit = SetRanking(rankingType);
    co_await submit;
    // Set after the submission, so one that throws opens no window. The ten minutes run from its
    // end, and an unchanged entry opens a window too.
    PlayerPrefsManager::Set(key, clock_.Utc.AddMinutes(kRefreshMinutes));
    co_return true;
}

platform::Task<void> RankingService::RewardLastSeason() {
    if (rewarding_ || (MyInfo::Ranking() && MyInfo::Ranking()->CheckLastSeasonReward)) co_return;
    const RewardingScope inFlight(rewarding_);
    const int32_t season = MyInfo::WeeklyRankingSeason();
    const int32_t last = season - 1;
    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    std::vector<std::shared_ptr<Mail>> mails;
    for (const RankingType type : kTypes) {
        platform::Task<TabulonRanking::Models> read = store_.GetRankingModels(last, type, kRewardedPlaces);
        const auto models = co_await read;
        // Places start at 1 and advance for every listed player, so the third entry is place 3
        // whoever holds the first two.
        size_t place = 1;
        for (const auto& model : models) {
            if (model->UserModel.AuthOidAccount == MyInfo::AuthOidAccount()) {
                auto mail = RewardMail(type, place, last, clock_.Utc);
                tabulon.AddSetBatch(&batch, mail);
                mails.push_back(std::move(mail));
            }
            ++place;
        }
    }
    // Built from the cache as it is now, so scores submitted meanwhile are kept.
    auto flagged = BuildEntry();
    flagged->CheckLastSeasonReward = true;
    // The flag goes on the current season's entry although the mails are for the last one. With no
    // place won the entry is still written, so later calls stop at the first check.
    store_.AddSetRankingBatch(batch, season, *flagged);
    platform::Task<bool> commit = tabulon.CommitBatch(&batch);
    co_await commit;
    // The cache follows the commit, so a commit that throws leaves the cached flag unset and the
    // rewards can be tried again.
    MyInfo::SetRanking(flagged);
    for (const auto& mail : mails) MyInfo::Mails().Set(mail->Serial, mail);
    if (!mails.empty()) EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnGetRankingReward);
}

}  // namespace QARVO::Server::Service
