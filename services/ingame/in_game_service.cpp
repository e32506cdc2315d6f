/*
 * Settles a finished battle or a sweep: it takes the entry cost, updates stars and counters,
 * grants rewards and stores the outcome through one batch. In the battle path, ApplyGameResult,
 * the cost comes first and MapClear must run before RewardMapClear, which pays for the stars just
 * recorded. The sweeps leave the star record alone and take their gains from design data or from
 * the stored best score. Counters are gathered in a LogAndProgress and executed into the batch
 * before the commit. The battle path also shows a lock panel while a slow commit is pending.
 */
#include "services/ingame/in_game_service.h"

#include <algorithm>
#include <string>

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "data/battle_records/maps/wave_data.h"
#include "data/static_data/fixed_reward_info.h"
#include "data/static_data/map_detail_info.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "foundation/time/server_time.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/log.h"
#include "player/db/consume.h"
#include "player/db/map_clear.h"
#include "player/db/money.h"
#include "player/db/progress.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/map_entry/map_helper.h"
#include "player/my_info/my_info.h"
#include "services/ingame/game_result.h"
#include "services/internal/progress_key.h"
#include "services/internal/reward_service.h"
#include "services/neighbours/commit_settled.h"
#include "services/neighbours/service_neighbours.h"
#include "services/social/ranking_service.h"

namespace QARVO::Server::Service {
namespace {

using EventDisp::EventDispatcher;
using EventDisp::EventDpType;
using EventDisp::GameResultParam;
using InternalService::LogAndProgress;
using InternalService::RewardService;

constexpr float kLockDelaySeconds = 3.0f;

std::string ClearRewardId(const StaticData::MapDetailInfo& info) { return info.Key() + "_ClearReward"; }

int32_t CachedStars(const std::string& mapId) {
    const auto record = MyInfo::MapClears().Get(mapId);
    return record ? record->RewardedStar : 0;
}

uint64_t CachedCounter(const std::string& key) {
    const auto counter = MyInfo::Progresses().Get(key);
    return counter ? counter->Value : 0;
}

// Leaves `into` set in every case: when nothing is granted it gets an empty reward, so
// RewardMapClear can dereference it and the result event has one to carry.
void Grant(TabulonBatch& batch, const ServerTime& clock, const StaticData::FixedRewardInfo& reward, ReasonType reason,
           LogAndProgress& logAndProgress, std::shared_ptr<StaticData::RewardInfo>& into) {
    auto granted = RewardService::RewardRewardInfo(batch, clock, &reward, nullptr, 1, reason, logAndProgress, true);
    into = granted ? granted : std::make_shared<StaticData::RewardInfo>();
}

}  // namespace

// The ranking refresh is started without being awaited, so a result does not wait for it. The
// lambda holds only a reference, so `ranking` must outlive this service.
InGameService::InGameService(const ServerTime& clock, RankingService& ranking)
    : InGameService(clock, [&ranking](RankingType type) { platform::FireAndForget(ranking.SetRanking(type), "the ranking entry"); }) {}

bool InGameService::UseMaterialTicket(const StaticData::MapDetailInfo& mapDetailInfo, TabulonBatch& batch,
                                      LogAndProgress& logAndProgress) {
    const std::string ticket = MapGroupTypeHelper::GetNeedMaterialGroupType(mapDetailInfo.GroupType);
    if (ticket.empty()) return true;
    timeRewards_.ResetDailyTimeReward(batch);
    // The name decides the price: one that contains "tk" costs kTicketCount, any other
    // kSoulStoneCount.
    const int32_t cost = ticket.find("tk") != std::string::npos ? MapHelper::kTicketCount : MapHelper::kSoulStoneCount;
    const auto consume = MyInfo::Consumes().Get(ticket);
    if (!consume || !consume->Use(cost, &logAndProgress)) return false;
    MyInfo::Consumes().Set(ticket, consume);
    TabulonManager::Instance().AddSetBatch(&batch, consume);
    return true;
}

bool InGameService::UseStamina(::MapGroupType groupType, TabulonBatch& batch, LogAndProgress& logAndProgress) {
    const int32_t cost = MapHelper::GetStaminaCost(groupType);
    // False covers two cases, a stage without a stamina cost and a balance that is too small.
    // ApplyGameResult asks for the cost again so that it warns only about the second.
    if (cost <= 0) return false;
    const auto stamina = MyInfo::Monies().Get(MoneyType::Stamina);
    if (!stamina || !stamina->Use(cost, &logAndProgress)) return false;
    TabulonManager::Instance().AddSetBatch(&batch, stamina);
    return true;
}

void InGameService::AddMapClearCounters(::MapGroupType groupType, LogAndProgress& logAndProgress) const {
    logAndProgress.AddChangeProgress(ProgressKey::GetMapClearKeys(MapGroupTypeHelper::GetMainGroupType(groupType)), 1);
    logAndProgress.AddChangeProgress(ProgressKey::GetMapClearKeys(groupType), 1);
}

void InGameService::MapClear(GameResultParam& param, TabulonBatch& batch, LogAndProgress& logAndProgress) {
    const auto& info = *param.MapDetailInfo;
    const int32_t prev = CachedStars(info.Key());
    // Kept from before the record changes, because RewardMapClear pays the star rewards between
    // this value and the one it reads back from the cache.
    param.PrevRewardedStar = prev;
    int32_t dead = 0;
    for (const auto& [id, result] : param.PlayerResults) {
        if (result && result->IsDead) ++dead;
    }
    // Each death costs a star: one death gives 2, four would give -1. The max below keeps the
    // earlier best, so 3 stars stay 3 after a run worth 2, and a negative result cannot lower the
    // record.
    const int32_t stars = 3 - dead;
    auto record = MyInfo::MapClears().Get(info.Key());
    if (!record) {
        record = std::make_shared<Model::DB::MapClear>(info.Key(), 0);
        logAndProgress.AddChangeProgress(ProgressKey::GetMapClearNewKeys(MapGroupTypeHelper::GetMainGroupType(info.GroupType)), 1);
        logAndProgress.AddChangeProgress(ProgressKey::GetMapClearNewKeys(info.GroupType), 1);
        Check3StarChapter(info);
    }
    record->RewardedStar = std::max(prev, std::min(stars, 3));
    MyInfo::MapClears().Set(info.Key(), record);
    TabulonManager::Instance().AddSetBatch(&batch, record);
    AddMapClearCounters(info.GroupType, logAndProgress);
}

void InGameService::RewardMapClear(GameResultParam& param, TabulonBatch& batch, LogAndProgress& logAndProgress, bool useStamina) {
    const auto& info = *param.MapDetailInfo;
    StaticData::FixedRewardInfo clear(ClearRewardId(info));
    if (useStamina && !param.GameResult->AlreadyGainClearReward) {
        const auto stageClear = info.MapClearFixedRewardInfo();
        clear.Merge(&stageClear);
    }
    clear.RewardInfo.Merge(param.GameResult->GainRewardInfo, true);
    Grant(batch, clock_, clear, ReasonType::Map_Clear, logAndProgress, param.RewardInfo);

    std::shared_ptr<StaticData::RewardInfo> starGranted;
    if (!info.StarReward.IsEmpty()) {
        const auto& table = *StaticInfo::Instance().FixedRewardInfo;
        const StaticData::FixedRewardInfo* rows[] = {table[info.StarReward.One], table[info.StarReward.Two],
                                                     table[info.StarReward.Three]};
        StaticData::FixedRewardInfo star(info.Key() + "_StarReward");
        const int32_t reached = CachedStars(info.Key());
        // Rows are indexed from 0, so going from 1 star to 3 merges rows 1 and 2, the second and
        // third star rewards. Without a gain in stars the loop does not run, which keeps a star
        // from being paid twice.
        for (int32_t index = std::max(param.PrevRewardedStar, 0); index < std::min(reached, 3); ++index) star.Merge(rows[index]);
        if (!star.IsEmpty()) {
            starGranted = RewardService::RewardRewardInfo(batch, clock_, &star, nullptr, 1, ReasonType::Map_StarReward, logAndProgress,
                                                          true);
        }
    }
    if (MapGroupTypeHelper::GetMainGroupType(info.GroupType) == ::MapGroupType::Dungeon) {
        // Dungeons show star and clear rewards as one. The merge goes into a new object, so
        // neither granted reward is altered. For other families the star reward is granted but
        // left out of param.RewardInfo.
        auto both = std::make_shared<StaticData::RewardInfo>();
        if (starGranted) both->Merge(*starGranted, true);
        both->Merge(*param.RewardInfo, true);
        param.RewardInfo = both;
    }
}

bool InGameService::SaveChallengeScore(GameResultParam& param, LogAndProgress& logAndProgress) {
    const auto family = MapGroupTypeHelper::GetMainGroupType(param.MapDetailInfo->GroupType);
    if (family == ::MapGroupType::Chapter || family == ::MapGroupType::Dungeon) return false;
    // Raids score boss damage, and Infinity sums the party's kills with a negative count taken as
    // 0. Another family that gets this far scores 0, which raises neither counter but still
    // returns true.
    uint64_t score = 0;
    if (family == ::MapGroupType::Raid) {
        score = param.GameResult->BossDamage;
    } else if (family == ::MapGroupType::Infinity) {
        for (const auto& [id, result] : param.PlayerResults) {
            if (result) score += static_cast<uint64_t>(std::max(result->PlayerStatisticsInfo.Kill, 0));
        }
    }
    const RankingType type = MapGroupTypeHelper::GetRankingType(family);
    SaveBestScore(score, type, logAndProgress, false);
    SaveTotalScore(param, score, type, logAndProgress);
    return true;
}

// The counter is changed by an amount, not set, so a better score is added as a difference: 800
// stored and 1000 reached adds 200. The comparison also keeps the unsigned subtraction from
// wrapping. A sweep has no score of its own and gets the stored best back; a battle gets its own
// score back even when it is lower.
uint64_t InGameService::SaveBestScore(uint64_t score, RankingType rankingType, LogAndProgress& logAndProgress, bool isSweep) {
    const std::string key = ProgressKey::GetBestRankScoreKeys(rankingType);
    const uint64_t stored = CachedCounter(key);
    const uint64_t candidate = isSweep ? stored : score;
    if (candidate != 0 && candidate > stored) logAndProgress.AddChangeProgress(key, candidate - stored);
    return candidate;
}

void InGameService::SaveTotalScore(GameResultParam& param, uint64_t score, RankingType rankingType, LogAndProgress& logAndProgress) {
    const std::string key = ProgressKey::GetTotalRankScoreKeys(rankingType);
    param.PrvTotalScore = static_cast<float>(CachedCounter(key));
    logAndProgress.AddChangeProgress(key, score);
}

bool InGameService::IsFirstClearMilestone(int32_t number) {
    // Numbers up to 10 all count, then 15, 20 and so on to 50, then 60, 80, 100 and onwards; 55
    // does not.
    if (number <= 10) return true;
    if (number <= 50) return number % 5 == 0;
    return number % 20 == 0;
}

// Sends an analytics event when the stage number is a milestone; the stars reached are not looked
// at. MapClear calls it only for a stage that had no record yet.
void InGameService::Check3StarChapter(const StaticData::MapDetailInfo& mapDetailInfo) {
    const int32_t number = mapDetailInfo.MapUI.Number;
    if (!IsFirstClearMilestone(number)) return;
    ServiceNeighbours::Analytics("InGame_Clear_" + std::string(platform::EnumName(mapDetailInfo.GroupType)) + "_" + std::to_string(number));
}

void InGameService::LogPlay(::MapGroupType groupType) const {
    ServiceNeighbours::Analytics("InGamePlay_" + std::string(platform::EnumName(groupType)));
}

// Replaces the Clear that ApplyGameResult has already set, and fills in an empty reward and the
// unchanged stars, so the receiver finds the same fields as after an ordinary loss.
void InGameService::SendFail(const std::shared_ptr<GameResultParam>& param) const {
    param->GameResult->EndType = ::GameEndType::Fail;
    param->RewardInfo = std::make_shared<StaticData::RewardInfo>();
    param->PrevRewardedStar = CachedStars(param->MapDetailInfo->Key());
    EventDispatcher::Instance().SendMessage(EventDpType::GameResult, param);
}

platform::Task<void> InGameService::ApplyGameResult(std::shared_ptr<GameResultParam> param) {
    if (!param || !param->MapDetailInfo || !param->GameResult) {
        platform::Log::Error("ApplyGameResult() => a result without its stage or its battle record");
        co_return;
    }
    const auto& info = *param->MapDetailInfo;
    const auto family = MapGroupTypeHelper::GetMainGroupType(info.GroupType);
    const bool isChallenge = MapGroupTypeHelper::IsChallengeMap(family);
    auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    LogAndProgress logAndProgress;
    bool refreshRanking = false;

    // Only chapters and main boss stages can be lost; any other family counts as cleared whatever
    // IsClear says.
    const bool judged = family == ::MapGroupType::Chapter || MapGroupTypeHelper::IsMainBossType(family);
    const bool cleared = !judged || param->IsClear;
    param->GameResult->EndType = cleared ? ::GameEndType::Clear : ::GameEndType::Fail;
    if (!cleared) {
        // A loss still keeps the drops gathered in battle, but it pays no ticket or stamina and
        // changes no stars or clear counters.
        StaticData::FixedRewardInfo drops(ClearRewardId(info));
        drops.RewardInfo.Merge(param->GameResult->GainRewardInfo, true);
        Grant(batch, clock_, drops, ReasonType::Map_Clear, logAndProgress, param->RewardInfo);
        param->PrevRewardedStar = CachedStars(info.Key());
    } else {
        if (!UseMaterialTicket(info, batch, logAndProgress)) {
            // The result popup still has to lead back to the lobby: a loss that keeps nothing.
            platform::Log::Warning("ApplyGameResult() => no entry ticket for " + info.Key() + "; the result is not applied");
            SendFail(param);
            co_return;
        }
        // Unlike a missing ticket, missing stamina does not stop the result: the clear, stars and
        // drops count, and only the stage's own clear reward is withheld.
        const bool useStamina = UseStamina(info.GroupType, batch, logAndProgress);
        if (!useStamina && MapHelper::GetStaminaCost(info.GroupType) > 0) {
            platform::Log::Warning("ApplyGameResult() => too little stamina left for " + info.Key() + "; the clear is kept");
        }
        MapClear(*param, batch, logAndProgress);
        RewardMapClear(*param, batch, logAndProgress, useStamina);
        // Challenge stages add nothing to the kill counters here. Testing for at least 1 also
        // keeps a negative count from turning into a huge unsigned value.
        if (!isChallenge) {
            for (const auto& [id, result] : param->PlayerResults) {
                if (!result) continue;
                const auto& statistics = result->PlayerStatisticsInfo;
                if (statistics.Kill >= 1) logAndProgress.AddChangeProgress(ProgressKey::Kill_Monster, static_cast<uint64_t>(statistics.Kill));
                if (statistics.BossKill >= 1) logAndProgress.AddChangeProgress(ProgressKey::Kill_Boss, static_cast<uint64_t>(statistics.BossKill));
            }
        }
        refreshRanking = SaveChallengeScore(*param, logAndProgress);
    }
    logAndProgress.Execute(batch, clock_);

    *_showLockPanel = true;
    // If the commit takes 1 second, the flag is false again when the timer fires and nothing is
    // shown; if it takes 5, the panel appears at 3 and is closed at the end. The weak pointer lets
    // the timer fire after the service is gone.
    ServiceNeighbours::RunAfter(kLockDelaySeconds, [waiting = std::weak_ptr<bool>(_showLockPanel)] {
        const auto flag = waiting.lock();
        if (flag && *flag) ServiceNeighbours::LockShow();
    });
    platform::Task<bool> commit = CommitSettled(batch);
    const bool committed = co_await commit;
    // A result that did not reach the store still ends the battle, so the popup can lead back to
    // the lobby; the cache keeps what was applied, and no ranking or analytics follow.
    if (!committed) platform::Log::Error("ApplyGameResult() => the result of " + info.Key() + " was not stored");
    if (committed && refreshRanking && refreshRanking_) refreshRanking_(MapGroupTypeHelper::GetRankingType(family));
    EventDispatcher::Instance().SendMessage(EventDpType::GameResult, param);
    *_showLockPanel = false;
    ServiceNeighbours::LockClose();
    if (committed) LogPlay(info.GroupType);
}

platform::Task<void> InGameService::SweepGame(const StaticData::MapDetailInfo* mapDetailInfo) {
    if (mapDetailInfo == nullptr) co_return;
    // Still read after the commit, so the stage passed in must outlive the whole task, not just
    // the call.
    const auto& info = *mapDetailInfo;
    const auto family = MapGroupTypeHelper::GetMainGroupType(info.GroupType);
    auto batch = TabulonManager::Instance().GetBatch();
    LogAndProgress logAndProgress;
    if (!UseMaterialTicket(info, batch, logAndProgress)) co_return;
    // Chapters need no ticket, so a short balance leaves everything as it was.
    if (family == ::MapGroupType::Chapter && !UseStamina(info.GroupType, batch, logAndProgress)) co_return;
    AddMapClearCounters(info.GroupType, logAndProgress);
    // A sweep has no battle in which to count kills, so the wave's whole monster count is taken as
    // killed. A missing wave only skips this counter.
    if (const auto* wave = StaticInfo::Instance().Waves().Find(info.WaveId); wave != nullptr && *wave != nullptr) {
        const int32_t monsters = (*wave)->WaveMonsterCount();
        if (monsters > 0) logAndProgress.AddChangeProgress(ProgressKey::Kill_Monster, static_cast<uint64_t>(monsters));
    }
    if (info.MapUI.MapType == ::MapType::Boss) logAndProgress.AddChangeProgress(ProgressKey::Kill_Boss, 1);
    // A sweep grants the stage's clear reward alone, with no battle drops and no star reward.
    const auto clear = info.MapClearFixedRewardInfo();
    auto granted = RewardService::RewardRewardInfo(batch, clock_, &clear, nullptr, 1, ReasonType::Map_Clear, logAndProgress, true);
    logAndProgress.Execute(batch, clock_);
    if (granted) ServiceNeighbours::RewardPopup(granted, RewardPopupStyle{false, true, true});
    platform::Task<bool> commit = CommitSettled(batch);
    const bool committed = co_await commit;
    if (!committed) co_return;
    EventDispatcher::Instance().SendMessage(EventDpType::OnSweepComplete);
    LogPlay(info.GroupType);
}

platform::Task<void> InGameService::SweepChallengeGame(const StaticData::MapDetailInfo* mapDetailInfo) {
    if (mapDetailInfo == nullptr) co_return;
    const auto& info = *mapDetailInfo;
    const auto family = MapGroupTypeHelper::GetMainGroupType(info.GroupType);
    auto batch = TabulonManager::Instance().GetBatch();
    LogAndProgress logAndProgress;
    if (!UseMaterialTicket(info, batch, logAndProgress)) co_return;
    AddMapClearCounters(info.GroupType, logAndProgress);
    const RankingType type = MapGroupTypeHelper::GetRankingType(family);
    // The 0 is ignored for a sweep: the stored best comes back and is added to the total, so a
    // best of 1000 turns a total of 5000 into 6000. `scratch` only takes the previous total, which
    // is not used further.
    const uint64_t best = SaveBestScore(0, type, logAndProgress, true);
    GameResultParam scratch;
    SaveTotalScore(scratch, best, type, logAndProgress);
    logAndProgress.Execute(batch, clock_);
    if (refreshRanking_) refreshRanking_(type);
    platform::Task<bool> commit = CommitSettled(batch);
    const bool committed = co_await commit;
    if (!committed) co_return;
    EventDispatcher::Instance().SendMessage(EventDpType::OnSweepComplete);
    LogPlay(info.GroupType);
}

platform::Task<void> InGameService::SaveFeverGauge(float feverGauge) {
    auto batch = TabulonManager::Instance().GetBatch();
    LogAndProgress logAndProgress;
    const std::string key(ProgressKey::Fever_Gauge);
    auto counter = MyInfo::Progresses().Get(key);
    if (!counter) {
        counter = std::make_shared<Model::DB::Progress>(key, 0);
        MyInfo::Progresses().Set(key, counter);
    }
    // Progress is added to the counter, so the old value is cleared first to make the sum equal
    // the new gauge: a stored 70 and a gauge of 45.8 end as 45, since the cast drops the fraction.
    // A zero or negative gauge ends as 0.
    counter->Value = 0;
    const uint64_t gauge = feverGauge > 0 ? static_cast<uint64_t>(feverGauge) : 0;
    logAndProgress.AddChangeProgress(key, gauge);
    TabulonManager::Instance().AddSetBatch(&batch, counter);
    logAndProgress.Execute(batch, clock_);
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

}  // namespace QARVO::Server::Service
