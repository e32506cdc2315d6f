/*
 * Equips single runes or the best six and carves new sub-stats, while the other operations go to
 * the Growth templates with RuneKind describing a rune to them. Automatic equipping and carving
 * change the MyInfo cache first and gather counters in a LogAndProgress, whose Execute adds them
 * to the batch that also holds the changed rows. Counters must therefore be added before Execute,
 * and whatever is to be stored must be in the batch before the commit, which is awaited last.
 */
#include "services/growth/rune_service.h"

#include <algorithm>
#include <string>

#include "foundation/prefs/player_prefs_key.h"
#include "platform/core/enum_reflection.h"
#include "player/substat/sub_stat_helper.h"
#include "services/growth/gear_growth.h"

namespace QARVO::Server::Service {
namespace {

using Growth::Pieces;
using Model::DB::Rune;

// Reports through the service's empty hook; the outcome for the player is the refusal itself.
const BaseService kRuneReporter;

struct RuneKind {
    using Gear = Rune;
    using GroupKey = int32_t;
    static constexpr ItemType Type = ItemType::Rune;
    static constexpr const char* LevelUpReason = "Rune_LevelUp";
    static constexpr const char* LevelUpText = "LevelUpRune()";
    static constexpr const char* AmplifyText = "AmplifyRune()";
    static constexpr const char* CombineText = "CombineRune()";
    static constexpr std::string_view FirstEquipPrefsKey = PlayerPrefsKey::User::EquippedRuneID;
    static constexpr std::string_view NewIdsProgressKey = ProgressKey::Equip_NewRuneIds;

    static auto& Cache() { return MyInfo::Runes(); }
    static auto& Worn() { return MyInfo::EquippedRuneSlots(); }
    static void SetNew(EventDisp::OnEnhanceEquipmentParam& param, const std::shared_ptr<Rune>& rune) { param.NewRune = rune; }
    static void SetNew(EventDisp::OnAmplifyingEquipmentParam& param, const std::shared_ptr<Rune>& rune) { param.NewRune = rune; }
    static void Report(ErrorCode code, const char* text) { kRuneReporter.ErrorLog(static_cast<int32_t>(code), text); }
    // Runes match on item type alone, with no common id as relics have. Grade is not compared
    // here, yet it is the whole key in GroupOf.
    static bool SameGroup(const Rune& target, const Rune& other) {
        const auto* a = target.Info();
        const auto* b = other.Info();
        return a != nullptr && b != nullptr && a->ItemType() == b->ItemType();
    }
    // With the flag off, S-rank runes stay out of combine-all; a rune without design data stays
    // out either way.
    static bool InCombineAll(const Rune& rune, bool includeSRank) {
        const auto* info = rune.Info();
        return info != nullptr && (includeSRank || !info->Is_SRankItem());
    }
    static GroupKey GroupOf(const Rune& rune) { return rune.GradeNo; }
    static void CombineLog(Model::DB::UserLog& log, TabulonBatch& batch, const ServerTime& clock, const Rune& rune) {
        log.AddRuneCombineLog(batch, clock, rune);
    }
};

}  // namespace

platform::Task<void> RuneService::EuipRune(uint8_t slotType, CharacterRef character, RuneRef rune) {
    if (!character || !rune || slotType < 1 || slotType > kSlotCount) co_return;
    const RuneRef cached = MyInfo::Runes().Get(rune->Serial);
    // A worn rune is taken off by its screen, never moved from here.
    if (!cached || cached->IsEquipped()) co_return;
    platform::Task<void> equip = Growth::EquipInSlot<RuneKind>(character, cached, slotType, clock_);
    co_await equip;
}

platform::Task<void> RuneService::UnEuipRune(CharacterRef character, RuneRef rune) {
    return Growth::Unequip<RuneKind>(std::move(character), std::move(rune));
}

platform::Task<void> RuneService::UnEuipAllRune(CharacterRef character) { return Growth::UnequipAll<RuneKind>(std::move(character)); }

platform::Task<void> RuneService::AutoEuipRune(CharacterRef character, StatusType statusType) {
    if (!character) co_return;
    Runes ranking;
    for (const auto& [serial, rune] : MyInfo::Runes()) {
        // Runes the character already wears stay candidates whatever the filter says, so a
        // filtered run can keep a strong rune of another stat. Runes worn by others are never
        // taken.
        const bool own = rune->EquippedCharacterId == character->Id && rune->IsEquipped();
        if (rune->IsEquipped() && !own) continue;
        if (statusType != StatusType::Undefined && !own) {
            const auto* info = rune->Info();
            if (info == nullptr || info->StatusType != statusType) continue;
        }
        ranking.push_back(rune);
    }
    // The sort is stable, so runes equal in weight and grade keep the cache order. The first six
    // entries become slots 1 to 6.
    std::stable_sort(ranking.begin(), ranking.end(), [](const RuneRef& a, const RuneRef& b) {
        if (a->WeightValue() != b->WeightValue()) return a->WeightValue() > b->WeightValue();
        return a->GradeNo > b->GradeNo;
    });
    const auto* entry = MyInfo::EquippedRuneSlots().Find(character->Id);
    const auto current = entry != nullptr && *entry ? *entry : std::make_shared<MyInfo::Table<int64_t, Rune>>();
    const size_t taken = std::min<size_t>(ranking.size(), kSlotCount);
    const bool topSixWorn = current->Size() == kSlotCount &&
                            std::all_of(ranking.begin(), ranking.begin() + static_cast<std::ptrdiff_t>(taken),
                                        [&](const RuneRef& r) { return current->Contains(r->Serial); });
    // Comparing sizes is enough for the first test because the ranking holds the runes the
    // character wears: four worn and four ranked means no unworn candidate is left. With both at
    // zero the method ends here too. The second test covers a full set, where a seventh rune
    // ranked below the six worn ones changes nothing.
    if (ranking.size() == current->Size() || topSixWorn) {
        ServiceNeighbours::Toast(CodeLocale::Service_UI_AlreadyEquippedBestRune);
        co_return;
    }
    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    InternalService::LogAndProgress progress;
    auto list = Growth::FirstEquipList<RuneKind>();
    Pieces<Rune> changed;
    auto worn = std::make_shared<MyInfo::Table<int64_t, Rune>>();
    for (size_t i = 0; i < taken; ++i) {
        const auto& rune = ranking[i];
        // `current` may be the live table of worn runes. What is still in it after this loop has
        // lost its place and is cleared by the next one, so a kept rune must be removed here.
        current->Remove(rune->Serial);
        rune->EquippedSlot = static_cast<uint8_t>(i + 1);
        rune->EquippedCharacterId = character->Id;
        MyInfo::Runes().Set(rune->Serial, rune);
        worn->Set(rune->Serial, rune);
        changed.push_back(rune);
        Growth::CountFirstEquip<RuneKind>(list, *rune, progress);
    }
    for (const auto& [serial, rune] : *current) {
        rune->SetEmpty();
        MyInfo::Runes().Set(serial, rune);
        changed.push_back(rune);
    }
    // Has to follow the equip loop, where CountFirstEquip fills `progress`. The list below
    // likewise waits until the cleared runes have joined `changed`.
    progress.Execute(batch, clock_);
    tabulon.AddSetListBatch(&batch, &changed);
    MyInfo::EquippedRuneSlots().Set(character->Id, worn);
    Growth::SendEquip(character);
    platform::Task<bool> commit = Growth::CommitSettled(batch);
    co_await commit;
}

platform::Task<void> RuneService::LevelUpRune(RuneRef rune, std::function<void()> onClose) {
    return Growth::LevelUp<RuneKind>(std::move(rune), std::move(onClose), clock_);
}

platform::Task<void> RuneService::AmplifyRune(RuneRef rune, std::function<void()> onClose) {
    return Growth::Amplify<RuneKind>(std::move(rune), std::move(onClose), clock_);
}

platform::Task<void> RuneService::CombineRune(Runes materials) { return Growth::Combine<RuneKind>(std::move(materials), clock_); }

platform::Task<void> RuneService::CombineRuneAll(bool include_SRankItem) {
    return Growth::CombineAll<RuneKind>(include_SRankItem, clock_);
}

std::pair<ErrorCode, RuneService::RuneRef> RuneService::GetCombineResult(const Runes& runes) {
    return Growth::CombineResult<RuneKind>(runes);
}

platform::Task<void> RuneService::CarvingRune(RuneRef rune) {
    if (!rune) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NoData), "CarvingRune()");
        co_return;
    }
    const RuneRef cached = MyInfo::Runes().Get(rune->Serial);
    if (!cached) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NoData), "CarvingRune() -> rune.Serial = " + std::to_string(rune->Serial));
        co_return;
    }
    // Currency and price depend on the rune's grade. A balance equal to the price is enough: 500
    // against a price of 500 passes, 499 is refused.
    const auto [moneyType, price] = StaticData::RuneInfo::GetCarvingInfo(cached->Grade());
    const auto gold = MyInfo::GetMoney(moneyType);
    if (gold->Value() < price) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NotEnough), "CarvingRune()");
        co_return;
    }
    // Drawn on a scratch copy first: a draw that cannot finish refuses before anything is spent.
    auto carved = std::make_shared<Rune>(*cached);
    // Emptied so that the draw starts without the old sub-stats. As `carved` is a copy, a refusal
    // below leaves the cached rune as it was.
    carved->SubStatIds.clear();
    if (!SubStatHelper::SetSubStatIds(*carved, InternalService::RewardDraws::Current())) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NoData),
                 "CarvingRune() -> newRune.Info.Grade = " + std::string(platform::EnumName(cached->Grade())));
        co_return;
    }
    InternalService::LogAndProgress progress;
    // Spending reports into `progress` as well, so it has to come before Execute. From here on
    // `carved`, not `cached`, is the rune that is stored and announced.
    gold->Use(price, &progress);
    Growth::CachePiece<RuneKind>(carved);

    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    // Balance and rune go into the same batch, so one commit carries both the cost and its result.
    tabulon.AddSetBatch(&batch, gold);
    tabulon.AddSetBatch(&batch, carved);
    progress.AddChangeProgress(ProgressKey::Carving_Rune, 1);
    progress.Execute(batch, clock_);
    Growth::SendEnhance<RuneKind>(carved);
    // Without a user log the entry is skipped and the carving still goes through. The entry
    // belongs to the batch, so it must be added before the commit.
    if (MyInfo::UserLog()) MyInfo::UserLog()->AddUseMoneyLog(batch, clock_, moneyType, "Rune_Carving", price);
    platform::Task<bool> commit = Growth::CommitSettled(batch);
    co_await commit;
}

}  // namespace QARVO::Server::Service
