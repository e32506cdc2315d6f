/*
 * Carries a change to a piece of gear from the request to the stored result. Level-up and amplify
 * find the cached piece, check limits and costs, spend, put a changed copy into the cache and
 * queue it. Combining goes through CombineInto, which the single and the bulk request share, while
 * equip and unequip edit a character's worn table through SetPieceEmpty. A worn piece is listed
 * twice, in Kind::Cache by serial and in Kind::Worn by character, and both have to be kept in
 * step. Counters gathered in a LogAndProgress reach the batch through Execute, which therefore
 * runs before the commit.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "data/static_data/equipment_growth_tables.h"
#include "data/static_data/equipment_info.h"
#include "data/static_data/store_tables.h"
#include "data/vocabulary/grade.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/equipment_params.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "foundation/time/server_time.h"
#include "platform/async/settled.h"
#include "platform/async/task_handle.h"
#include "platform/crypto/random.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/error_code.h"
#include "player/db/log_and_progress.h"
#include "player/db/money.h"
#include "player/db/user_log.h"
#include "player/goods/reward_info.h"
#include "player/growth/equipment_helper.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_key.h"
#include "services/internal/reason_type.h"
#include "services/internal/reward_draws.h"
#include "services/internal/reward_service.h"
#include "services/neighbours/service_neighbours.h"

// The operations that parts, runes and relics share: level-up, amplify and combine, written once
// over a kind description. Each operation checks and changes the player cache at once, queues its
// documents into one batch and awaits the commit; a failed commit rolls nothing back.
namespace QARVO::Server::Service::Growth {

// The highest amplification step a piece can be raised from.
inline constexpr int32_t kAmpCap = 50;
inline constexpr size_t kCombineCount = 3;
// Gear made by growth pops up in order with the other popups.
inline constexpr RewardPopupStyle kGrowthPopup{false, true, true};

template <class TGear>
using Piece = std::shared_ptr<TGear>;
template <class TGear>
using Pieces = std::vector<Piece<TGear>>;

// Awaits the batch's commit without throwing; true when it went into the store.
inline platform::Task<bool> CommitSettled(TabulonBatch& batch) {
    // The batch is taken by reference and must live until this task ends; the operations below
    // keep it in their own frame while they await. Result is read after success is known, so a
    // failed commit gives false.
    platform::Task<bool> commit = TabulonManager::Instance().CommitBatch(&batch);
    co_await platform::Settled(commit);
    co_return commit.IsCompletedSuccessfully() && commit.Result();
}

template <class TGear>
platform::Task<bool> SetListSettled(const Pieces<TGear>& list) {
    // With nothing to write the store is not called and the answer is success, as when Unequip
    // finds no matching piece.
    if (list.empty()) co_return true;
    platform::Task<bool> write = TabulonManager::Instance().SetList<TGear>(&list);
    co_await platform::Settled(write);
    co_return write.IsCompletedSuccessfully() && write.Result();
}

// A borrowed pointer: the cache keeps ownership, and null stands for a missing entry as well as an
// empty one. LevelUp and Amplify finish using it before they await.
inline Model::DB::Consume* HeldConsume(const std::string& id) {
    auto* held = MyInfo::Consumes().Find(id);
    return held != nullptr ? held->get() : nullptr;
}

// Puts `piece` into the cache under its serial and, when it is worn, into its wearer's table.
template <class Kind>
void CachePiece(const Piece<typename Kind::Gear>& piece) {
    // Level-up and amplify pass in a copy, so both tables must be pointed at it; otherwise the
    // wearer's table would go on holding the old values.
    Kind::Cache().Set(piece->Serial, piece);
    if (!piece->IsEquipped()) return;
    if (auto* worn = Kind::Worn().Find(piece->EquippedCharacterId); worn != nullptr && *worn) (*worn)->Set(piece->Serial, piece);
}

template <class Kind>
void RemoveFromWearer(const typename Kind::Gear& piece) {
    if (!piece.IsEquipped()) return;
    if (auto* worn = Kind::Worn().Find(piece.EquippedCharacterId); worn != nullptr && *worn) (*worn)->Remove(piece.Serial);
}

template <class Kind>
void SendEnhance(const Piece<typename Kind::Gear>& piece) {
    // The piece may be null: CombineAll sends it that way when no new piece is left.
    auto param = std::make_shared<EventDisp::OnEnhanceEquipmentParam>();
    Kind::SetNew(*param, piece);
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnEnhanceEquipment, param);
}

// The cached piece of the given one's serial; none when no piece is given or the cache lacks it.
template <class Kind>
Piece<typename Kind::Gear> CachedOf(const Piece<typename Kind::Gear>& piece) {
    // Changed pieces are cached as new objects, so a piece held by a caller can be out of date;
    // its serial still finds the current one.
    if (!piece) return nullptr;
    return Kind::Cache().Get(piece->Serial);
}

inline void SendEquip(const std::shared_ptr<Model::DB::Character>& character) {
    auto param = std::make_shared<EventDisp::OnEquipEquipmentParam>();
    param->character = character;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnEquipEquipment, param);
}

// Takes off the first piece of the character's worn table that `match` accepts; answers the table
// (a new empty one when the character has none).
template <class Kind, class Match>
MyInfo::WornMap<typename Kind::Gear> SetPieceEmpty(const std::string& characterId, Match match, Pieces<typename Kind::Gear>& changed) {
    auto* entry = Kind::Worn().Find(characterId);
    // This new table is not registered in Kind::Worn; the caller has to set it there.
    if (entry == nullptr || !*entry) return std::make_shared<MyInfo::Table<int64_t, typename Kind::Gear>>();
    auto worn = *entry;
    for (const auto& [serial, piece] : *worn) {
        if (!match(*piece)) continue;
        // Copied because the loop's serial belongs to the entry that Remove takes away. The break
        // is needed for the same reason: the iteration must not go on over the changed table.
        const int64_t found = serial;
        if (auto cached = Kind::Cache().Get(found)) {
            cached->SetEmpty();
            changed.push_back(cached);
        }
        worn->Remove(found);
        break;
    }
    return worn;
}

// The design ids this device has equipped before, kept in the preferences under Kind::FirstEquipPrefsKey.
template <class Kind>
std::vector<std::string> FirstEquipList() {
    return PlayerPrefsManager::Get<std::vector<std::string>>(Kind::FirstEquipPrefsKey, {});
}

// Counts the piece's design id towards Kind::NewIdsProgressKey when this device never equipped one of it.
template <class Kind>
void CountFirstEquip(std::vector<std::string>& list, const typename Kind::Gear& piece, InternalService::LogAndProgress& progress) {
    // The list is passed by reference and extended here, so a later piece with the same design id
    // in one request is not counted twice. The preference is saved at once, apart from the batch.
    if (std::find(list.begin(), list.end(), piece.Id) != list.end()) return;
    progress.AddChangeProgress(Kind::NewIdsProgressKey, 1);
    list.push_back(piece.Id);
    PlayerPrefsManager::Set(Kind::FirstEquipPrefsKey, list);
}

// Wears the cached, unworn `piece` in the character's `slot`, taking off what sat there, and commits the
// changed pieces with the first-equip count in one batch.
template <class Kind>
platform::Task<void> EquipInSlot(const std::shared_ptr<Model::DB::Character>& character, const Piece<typename Kind::Gear>& piece,
                                 uint8_t slot, const ServerTime& clock) {
    // Precondition: no other character's worn table holds the piece, since a former wearer is not
    // looked at here. The arguments are references, so the caller must keep them alive until the
    // task ends.
    Pieces<typename Kind::Gear> changed;
    auto worn = SetPieceEmpty<Kind>(character->Id, [slot](const auto& other) { return other.EquippedSlot == slot; }, changed);
    // Filled in after the slot is cleared; done earlier, a piece already in the table would itself
    // match the slot and be taken off.
    piece->EquippedCharacterId = character->Id;
    piece->EquippedSlot = slot;
    worn->Set(piece->Serial, piece);
    changed.push_back(piece);

    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetListBatch(&batch, &changed);
    auto list = FirstEquipList<Kind>();
    InternalService::LogAndProgress progress;
    CountFirstEquip<Kind>(list, *piece, progress);
    progress.Execute(batch, clock);
    Kind::Worn().Set(character->Id, worn);
    SendEquip(character);
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

template <class Kind>
platform::Task<void> Unequip(std::shared_ptr<Model::DB::Character> character, Piece<typename Kind::Gear> piece) {
    if (!character || !piece) co_return;
    Pieces<typename Kind::Gear> changed;
    const int64_t serial = piece->Serial;
    // Looked for in this character's table, so a piece worn by someone else is left as it is. The
    // event goes out even when nothing matched.
    auto worn = SetPieceEmpty<Kind>(character->Id, [serial](const auto& worn) { return worn.Serial == serial; }, changed);
    Kind::Worn().Set(character->Id, worn);
    SendEquip(character);
    platform::Task<bool> write = SetListSettled<typename Kind::Gear>(changed);
    co_await write;
}

template <class Kind>
platform::Task<void> UnequipAll(std::shared_ptr<Model::DB::Character> character) {
    if (!character) co_return;
    auto* entry = Kind::Worn().Find(character->Id);
    // Nothing worn means no event and no write.
    if (entry == nullptr || !*entry || (*entry)->Empty()) co_return;
    Pieces<typename Kind::Gear> changed;
    // The pieces are gathered before the table is cleared, because the write still needs them
    // afterwards.
    for (const auto& [serial, piece] : **entry) {
        piece->SetEmpty();
        changed.push_back(piece);
    }
    (*entry)->Clear();
    SendEquip(character);
    platform::Task<bool> write = SetListSettled<typename Kind::Gear>(changed);
    co_await write;
}

template <class Kind>
platform::Task<void> LevelUp(Piece<typename Kind::Gear> piece, std::function<void()> onClose, const ServerTime& clock) {
    using Gear = typename Kind::Gear;
    if (!piece) {
        Kind::Report(ErrorCode::NoData, Kind::LevelUpText);
        co_return;
    }
    const Piece<Gear> cached = CachedOf<Kind>(piece);
    if (!cached) co_return;
    // A stale screen may still offer the step at the cap.
    if (cached->IsMaxLevel()) {
        Kind::Report(ErrorCode::InvalidCondition, Kind::LevelUpText);
        co_return;
    }
    // The row for the present level prices the next one: a piece at level 4 pays by the row found
    // for 4 and becomes 5.
    const auto* row = StaticData::FindRow(StaticData::StoreTables().EquipmentLevelUpInfo, cached->Level);
    if (row == nullptr) {
        Kind::Report(ErrorCode::NoData, Kind::LevelUpText);
        co_return;
    }
    const auto gold = MyInfo::GetMoney(MoneyType::Gold);
    const auto* info = cached->Info();
    auto* scroll = info != nullptr ? HeldConsume(info->ScrollId()) : nullptr;
    // Gold and scrolls are both checked before either is spent, so a refusal costs nothing. With a
    // price of 500 gold and 3 scrolls, holding 800 gold and 2 scrolls is NotEnough.
    if (gold->Value() < row->Gold || scroll == nullptr || scroll->Count < row->ScrollCount) {
        Kind::Report(ErrorCode::NotEnough, Kind::LevelUpText);
        co_return;
    }
    InternalService::LogAndProgress progress;
    gold->Use(row->Gold, &progress);
    scroll->Use(row->ScrollCount, &progress);
    // A copy is raised, not the cached object, so a reference taken earlier keeps showing the old
    // level.
    auto raised = std::make_shared<Gear>(*cached);
    raised->Level += 1;
    CachePiece<Kind>(raised);

    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetBatch(&batch, gold);
    tabulon.AddSetBatch(&batch, raised);
    // HeldConsume gave a bare pointer, so the shared one is fetched again for the queue.
    tabulon.AddSetBatch(&batch, MyInfo::Consumes().Get(scroll->Id));
    progress.AddChangeProgress(ProgressKey::EquipmentLevelUpKeys(Kind::Type), 1);
    progress.Execute(batch, clock);
    SendEnhance<Kind>(raised);
    if (MyInfo::UserLog()) MyInfo::UserLog()->AddUseMoneyLog(batch, clock, MoneyType::Gold, Kind::LevelUpReason, row->Gold);
    platform::Task<bool> commit = CommitSettled(batch);
    const bool committed = co_await commit;
    // The callback waits for a successful commit; after a failed one it is not called.
    if (committed && onClose) onClose();
}

template <class Kind>
platform::Task<void> Amplify(Piece<typename Kind::Gear> piece, std::function<void()> onClose, const ServerTime& clock) {
    using Gear = typename Kind::Gear;
    if (!piece) {
        Kind::Report(ErrorCode::NoData, Kind::AmplifyText);
        co_return;
    }
    const Piece<Gear> cached = CachedOf<Kind>(piece);
    if (!cached) co_return;
    if (cached->Amp >= kAmpCap) {
        Kind::Report(ErrorCode::InvalidCondition, Kind::AmplifyText);
        co_return;
    }
    const auto* row = StaticData::FindRow(StaticData::StoreTables().EquipmentAmplifyingInfo, cached->Amp);
    if (row == nullptr) {
        Kind::Report(ErrorCode::NoData, Kind::AmplifyText);
        co_return;
    }
    const auto* info = cached->Info();
    auto* scroll = info != nullptr ? HeldConsume(info->AmpScrollId()) : nullptr;
    if (scroll == nullptr || scroll->Count < row->ScrollCount) {
        Kind::Report(ErrorCode::NotEnough, Kind::AmplifyText);
        co_return;
    }
    InternalService::LogAndProgress progress;
    // The scrolls are spent before the draw and whatever its outcome.
    scroll->Use(row->ScrollCount, &progress);
    auto amplified = std::make_shared<Gear>(*cached);
    const double draw = InternalService::RewardDraws::Current().NextDouble();
    // With a Probability of 0.35 a draw of 0.20 succeeds and one of 0.80 fails. A failure costs a
    // step, say from 7 to 6, but a piece at 0 stays at 0.
    const bool success = draw <= row->Probability;
    if (success) {
        amplified->Amp += 1;
    } else if (amplified->Amp > 0) {
        amplified->Amp -= 1;
    }
    CachePiece<Kind>(amplified);

    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetBatch(&batch, amplified);
    tabulon.AddSetBatch(&batch, MyInfo::Consumes().Get(scroll->Id));
    progress.AddChangeProgress(ProgressKey::EquipmentAmplifyingKeys(Kind::Type), 1);
    progress.Execute(batch, clock);
    auto param = std::make_shared<EventDisp::OnAmplifyingEquipmentParam>();
    param->IsSuccess = success;
    Kind::SetNew(*param, amplified);
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnAmplifyingEquipment, param);
    platform::Task<bool> commit = CommitSettled(batch);
    const bool committed = co_await commit;
    if (committed && onClose) onClose();
}

// The piece one grade up that the first three materials make. Refused unless there are three
// distinct cached pieces of one grade below Legend_5 that match by kind (Kind::SameGroup).
template <class Kind>
std::pair<ErrorCode, Piece<typename Kind::Gear>> CombineResult(const Pieces<typename Kind::Gear>& materials) {
    if (materials.size() < kCombineCount) return {ErrorCode::NoData, nullptr};
    const auto& target = materials[0];
    // Nulls are ruled out first, since everything below dereferences the pieces, target included.
    for (size_t i = 0; i < kCombineCount; ++i) {
        if (!materials[i]) return {ErrorCode::NoData, nullptr};
    }
    if (target->Grade() == ::Grade::Legend_5) return {ErrorCode::NoData, nullptr};
    for (size_t i = 1; i < kCombineCount; ++i) {
        const auto& other = *materials[i];
        // Compares a piece with those before it, so the pairs are 1-0, 2-0 and 2-1. Without this,
        // one piece given twice would count as two materials.
        for (size_t j = 0; j < i; ++j) {
            if (materials[j]->Serial == other.Serial) return {ErrorCode::InvalidCondition, nullptr};
        }
        if (other.GradeNo != target->GradeNo || !Kind::SameGroup(*target, other)) return {ErrorCode::InvalidCondition, nullptr};
    }
    return {ErrorCode::SUCCESS, EquipmentHelper::GetNextRankEquipment(*target)};
}

// One combine inside a request: uses up the second and third material, grants the refund of their
// levels into `rewardInfo` and logs the new piece. The caller caches and queues the new piece.
template <class Kind>
bool CombineInto(const Pieces<typename Kind::Gear>& materials, TabulonBatch& batch, InternalService::LogAndProgress& progress,
                 StaticData::RewardInfo& rewardInfo, Pieces<typename Kind::Gear>& deleted, Piece<typename Kind::Gear>& made,
                 const ServerTime& clock) {
    if (materials.size() < kCombineCount) {
        Kind::Report(ErrorCode::NoData, Kind::CombineText);
        return false;
    }
    for (size_t i = 0; i < kCombineCount; ++i) {
        if (materials[i] && materials[i]->Grade() == ::Grade::Legend_5) {
            Kind::Report(ErrorCode::NoData, "CombineEquipment()");
            return false;
        }
    }
    // From here on the cached pieces count, not the ones handed in. Up to the SUCCESS check
    // nothing is changed, so a false answer leaves the cache, the batch and the out parameters
    // untouched.
    Pieces<typename Kind::Gear> cached;
    for (size_t i = 0; i < kCombineCount; ++i) {
        auto piece = CachedOf<Kind>(materials[i]);
        if (!piece) {
            Kind::Report(ErrorCode::NoData, Kind::CombineText);
            return false;
        }
        cached.push_back(std::move(piece));
    }
    auto [code, result] = CombineResult<Kind>(cached);
    if (code != ErrorCode::SUCCESS) {
        Kind::Report(ErrorCode::NoData, Kind::CombineText);
        return false;
    }
    int64_t refundGold = 0;
    int64_t refundScrolls = 0;
    // Starts at 1: the first material is not deleted, as the new piece is made from it.
    for (size_t i = 1; i < kCombineCount; ++i) {
        const auto& used = cached[i];
        RemoveFromWearer<Kind>(*used);
        Kind::Cache().Remove(used->Serial);
        deleted.push_back(used);
        // Adds up what the levels of both used pieces give back: 300 gold with 6 scrolls and 100
        // gold with 2 scrolls make a refund of 400 and 8.
        const auto [gold, scrolls] = StaticData::EquipmentLevelUpInfo::CalcLevelInit(used->Level);
        refundGold += gold;
        refundScrolls += scrolls;
    }
    made = result;
    // The callers set the new piece in the cache but not in a worn table, so a worn result is
    // entered here.
    if (made->IsEquipped()) CachePiece<Kind>(made);
    StaticData::RewardInfo refund;
    if (refundGold > 0) refund.Merge(MoneyModel(MoneyType::Gold, refundGold));
    const auto* info = cached[0]->Info();
    // The refund is paid in the scroll that the first material's design uses.
    if (refundScrolls > 0 && info != nullptr) refund.Merge(ConsumeModel(info->ScrollId(), static_cast<int32_t>(refundScrolls)));
    if (refundGold > 0 || refundScrolls > 0) {
        const auto granted = InternalService::RewardService::RewardRewardInfo(batch, clock, &refund, 1, ReasonType::Equipment_Combine,
                                                                             progress);
        if (granted) rewardInfo.Merge(*granted, true);
    }
    if (MyInfo::UserLog()) Kind::CombineLog(*MyInfo::UserLog(), batch, clock, *made);
    return true;
}

template <class Kind>
platform::Task<void> Combine(Pieces<typename Kind::Gear> materials, const ServerTime& clock) {
    using Gear = typename Kind::Gear;
    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    InternalService::LogAndProgress progress;
    auto bundle = std::make_shared<StaticData::RewardInfo>();
    Pieces<Gear> deleted;
    Piece<Gear> made;
    if (!CombineInto<Kind>(materials, batch, progress, *bundle, deleted, made, clock)) co_return;
    Kind::Cache().Set(made->Serial, made);
    // bundle already holds any refund from CombineInto; with the new piece added, one popup shows
    // both.
    bundle->Merge(*made);
    ServiceNeighbours::RewardPopup(bundle, kGrowthPopup);
    tabulon.AddDelListBatch(&batch, &deleted);
    tabulon.AddSetBatch(&batch, made);
    progress.AddChangeProgress(ProgressKey::EquipmentRankUpKeys(Kind::Type), 1);
    progress.Execute(batch, clock);
    SendEnhance<Kind>(made);
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

// Combines every group of three unworn pieces below Legend_5, pass after pass, so that pieces made in
// one pass combine again at their new grade. Pieces of a group are taken highest level first.
template <class Kind>
platform::Task<void> CombineAll(bool includeSRank, const ServerTime& clock) {
    using Gear = typename Kind::Gear;
    using Key = typename Kind::GroupKey;
    // Held until the commit has settled and released before the popup; being an owned object, it
    // is also released if the coroutine ends early.
    auto lock = std::make_unique<NetworkLockScope>();
    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    InternalService::LogAndProgress progress;
    auto bundle = std::make_shared<StaticData::RewardInfo>();
    Pieces<Gear> deleted;
    InsertionOrderedMap<int64_t, Piece<Gear>> made;
    for (;;) {
        // Rebuilt in every pass, because the pass before removed and replaced pieces. The groups
        // hold their own pointers, so the cache can change while they are worked through; order
        // keeps the keys as first met.
        std::vector<Key> order;
        std::map<Key, Pieces<Gear>> groups;
        for (const auto& [serial, piece] : Kind::Cache()) {
            if (!piece || piece->IsEquipped() || piece->Grade() == ::Grade::Legend_5) continue;
            if (!Kind::InCombineAll(*piece, includeSRank)) continue;
            const Key key = Kind::GroupOf(*piece);
            auto [at, added] = groups.try_emplace(key);
            if (added) order.push_back(key);
            at->second.push_back(piece);
        }
        bool combined = false;
        for (const auto& key : order) {
            auto& group = groups[key];
            if (group.size() < kCombineCount) continue;
            // Levels 5, 1, 9 and 3 become 9, 5, 3 and 1: the level 9 piece is the base, 5 and 3
            // are used up and 1 is left over. Equal levels keep their cache order.
            std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return a->Level > b->Level; });
            // The division drops the remainder: seven pieces make two combines and leave one.
            for (size_t i = 0; i < group.size() / kCombineCount; ++i) {
                const Pieces<Gear> three(group.begin() + static_cast<std::ptrdiff_t>(i * kCombineCount),
                                         group.begin() + static_cast<std::ptrdiff_t>((i + 1) * kCombineCount));
                Piece<Gear> result;
                if (!CombineInto<Kind>(three, batch, progress, *bundle, deleted, result, clock)) break;
                made.Set(result->Serial, result);
                Kind::Cache().Set(result->Serial, result);
                progress.AddChangeProgress(ProgressKey::EquipmentRankUpKeys(Kind::Type), 1);
                combined = true;
            }
        }
        // A combine takes two pieces out of the cache and adds at most one, so the passes come to
        // an end.
        if (!combined) break;
    }
    Pieces<Gear> kept;
    for (const auto& [serial, piece] : made) {
        // A piece made in one pass can be used up in a later one. Nine matching pieces make three,
        // and if those combine again, two of the three are in deleted and must not be written or
        // shown.
        const bool usedUp = std::any_of(deleted.begin(), deleted.end(), [&](const auto& d) { return d->Serial == serial; });
        if (usedUp) continue;
        kept.push_back(piece);
        bundle->Merge(*piece);
    }
    tabulon.AddDelListBatch(&batch, &deleted);
    tabulon.AddSetListBatch(&batch, &kept);
    progress.Execute(batch, clock);
    // With nothing made the message carries no piece, and the batch is committed all the same.
    SendEnhance<Kind>(kept.empty() ? nullptr : kept.front());
    platform::Task<bool> commit = CommitSettled(batch);
    const bool committed = co_await commit;
    lock.reset();
    // Unlike in the single combine, the popup waits for the commit and is left out when it fails.
    if (committed && !kept.empty()) ServiceNeighbours::RewardPopup(bundle, kGrowthPopup);
}

}  // namespace QARVO::Server::Service::Growth
