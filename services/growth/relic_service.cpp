/*
 * Equips relics on characters and hands levelling, amplifying and combining to the shared Growth
 * templates, which learn what a relic is from RelicKind. Equipping changes the relics cached in
 * MyInfo: a relic's own slot and wearer fields and the per-character table of worn relics have to
 * change together. The equip event goes out next, and the changed relics are written as one list
 * at the end. Both equip paths compare common ids across the tables of all characters before they
 * change anything.
 */
#include "services/growth/relic_service.h"

#include <algorithm>
#include <set>
#include <string>

#include "data/battle_records/actors/character_data.h"
#include "services/growth/gear_growth.h"

namespace QARVO::Server::Service {
namespace {

using Growth::Pieces;
using Model::DB::Relic;

const BaseService kRelicReporter;

// Yields an empty string when the design data is missing. Two such relics would compare equal,
// which is why both equip methods test Info() on a candidate before they use its common id.
std::string CommonIdOf(const Relic& relic) {
    const auto* info = relic.Info();
    return info != nullptr ? info->CommonId : std::string();
}

// The growth templates take this type as their parameter, so its members have to keep the names
// and signatures they share with RuneKind.
struct RelicKind {
    using Gear = Relic;
    using GroupKey = std::pair<std::string, int32_t>;
    static constexpr ItemType Type = ItemType::Relic;
    static constexpr const char* LevelUpReason = "Relic_LevelUp";
    static constexpr const char* LevelUpText = "LevelUpRelic()";
    static constexpr const char* AmplifyText = "AmplifyRelic()";
    static constexpr const char* CombineText = "CombineRelic()";

    static auto& Cache() { return MyInfo::Relics(); }
    static auto& Worn() { return MyInfo::EquippedRelicSlots(); }
    static void SetNew(EventDisp::OnEnhanceEquipmentParam& param, const std::shared_ptr<Relic>& relic) { param.NewRelic = relic; }
    static void SetNew(EventDisp::OnAmplifyingEquipmentParam& param, const std::shared_ptr<Relic>& relic) { param.NewRelic = relic; }
    static void Report(ErrorCode code, const char* text) { kRelicReporter.ErrorLog(static_cast<int32_t>(code), text); }
    // Grade plays no part here: relics of one item type and common id match at any grade, and a
    // relic without design data matches nothing.
    static bool SameGroup(const Relic& target, const Relic& other) {
        const auto* a = target.Info();
        const auto* b = other.Info();
        return a != nullptr && b != nullptr && a->ItemType() == b->ItemType() && a->CommonId == b->CommonId;
    }
    static bool InCombineAll(const Relic& relic, bool) { return relic.Info() != nullptr; }
    // Unlike SameGroup, the key includes the grade: one common id at grades 2 and 3 makes two
    // groups.
    static GroupKey GroupOf(const Relic& relic) { return {CommonIdOf(relic), relic.GradeNo}; }
    static void CombineLog(Model::DB::UserLog& log, TabulonBatch& batch, const ServerTime& clock, const Relic& relic) {
        log.AddRelicCombineLog(batch, clock, relic);
    }
};

// The locale key of the character's name; its id when the design data lacks it.
std::string CharacterName(const std::string& characterId) {
    if (const auto character = MyInfo::Characters().Get(characterId)) {
        if (const auto* data = character->Info()) return data->Name();
    }
    return characterId;
}

}  // namespace

platform::Task<void> RelicService::EuipRelic(uint8_t slotType, CharacterRef character, RelicRef relic) {
    if (!character || !relic || slotType < 1 || slotType > kSlotCount) co_return;
    // Only the serial of the caller's relic is used. The cached object is the one changed, so the
    // cache, the worn table and the write share one state.
    const RelicRef cached = MyInfo::Relics().Get(relic->Serial);
    if (!cached || cached->Info() == nullptr) co_return;
    const std::string commonId = CommonIdOf(*cached);
    // The given character is checked as well, so a second variant is refused even for the slot
    // that the first one holds.
    for (const auto& [wearerId, worn] : MyInfo::EquippedRelicSlots()) {
        if (!worn) continue;
        for (const auto& [serial, other] : *worn) {
            if (CommonIdOf(*other) != commonId) continue;
            ServiceNeighbours::Toast(CodeLocale::Service_UI_Duplicated_Relic, {CharacterName(wearerId)});
            co_return;
        }
    }
    // A worn relic always meets its own common id above, so `cached` is unworn here.
    Pieces<Relic> changed;
    // The slot is emptied before the new relic goes in. `changed` collects the piece taken off and
    // then the new one, so one list write stores both.
    auto worn = Growth::SetPieceEmpty<RelicKind>(character->Id, [slotType](const Relic& r) { return r.EquippedSlot == slotType; }, changed);
    cached->EquippedCharacterId = character->Id;
    cached->EquippedSlot = slotType;
    worn->Set(cached->Serial, cached);
    changed.push_back(cached);
    MyInfo::EquippedRelicSlots().Set(character->Id, worn);
    Growth::SendEquip(character);
    platform::Task<bool> write = Growth::SetListSettled<Relic>(changed);
    co_await write;
}

platform::Task<void> RelicService::UnEuipRelic(CharacterRef character, RelicRef relic) {
    return Growth::Unequip<RelicKind>(std::move(character), std::move(relic));
}

platform::Task<void> RelicService::UnEuipAllRelic(CharacterRef character) { return Growth::UnequipAll<RelicKind>(std::move(character)); }

platform::Task<void> RelicService::AutoEuipRelic(CharacterRef character, StatusType statusType) {
    static_cast<void>(statusType);
    if (!character) co_return;
    std::set<std::string> blocked;
    for (const auto& [wearerId, worn] : MyInfo::EquippedRelicSlots()) {
        if (wearerId == character->Id || !worn) continue;
        for (const auto& [serial, relic] : *worn) blocked.insert(CommonIdOf(*relic));
    }
    Relics ranking;
    for (const auto& [serial, relic] : MyInfo::Relics()) ranking.push_back(relic);
    // Heaviest first, higher grade on equal weight. The loop below relies on this order because
    // the first relic it meets of a common id wins: of two variants weighing 90 and 70, the 90 is
    // chosen.
    std::stable_sort(ranking.begin(), ranking.end(), [](const RelicRef& a, const RelicRef& b) {
        if (a->WeightValue() != b->WeightValue()) return a->WeightValue() > b->WeightValue();
        return a->GradeNo > b->GradeNo;
    });
    Relics chosen;
    std::set<std::string> taken;
    for (const auto& relic : ranking) {
        if (relic->Info() == nullptr) continue;
        const std::string commonId = CommonIdOf(*relic);
        if (blocked.contains(commonId)) continue;
        if (relic->IsEquipped() && relic->EquippedCharacterId != character->Id) continue;
        if (!taken.insert(commonId).second) continue;
        chosen.push_back(relic);
    }
    const auto* entry = MyInfo::EquippedRelicSlots().Find(character->Id);
    const auto current = entry != nullptr && *entry ? *entry : std::make_shared<MyInfo::Table<int64_t, Relic>>();
    const auto inChosen = [&](int64_t serial) {
        return std::any_of(chosen.begin(), chosen.end(), [serial](const RelicRef& r) { return r->Serial == serial; });
    };
    // `chosen` is not yet cut to six. `same` handles sets that fit the slots, `topSixWorn` handles
    // more candidates than slots: with nine chosen and six worn, only the first six are compared.
    // Neither looks at slot numbers, so the same relics in another order count as best.
    const bool same = chosen.size() == current->Size() &&
                      std::all_of(current->begin(), current->end(), [&](const auto& worn) { return inChosen(worn.first); });
    const size_t count = std::min<size_t>(chosen.size(), kSlotCount);
    const bool topSixWorn = current->Size() == kSlotCount &&
                            std::all_of(chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(count),
                                        [&](const RelicRef& r) { return current->Contains(r->Serial); });
    if (same || topSixWorn) {
        ServiceNeighbours::Toast(CodeLocale::Service_UI_AlreadyEquippedBestRelic);
        co_return;
    }
    Pieces<Relic> changed;
    auto worn = std::make_shared<MyInfo::Table<int64_t, Relic>>();
    for (size_t i = 0; i < count; ++i) {
        const auto& relic = chosen[i];
        // Taking each kept relic out of `current` leaves there the ones that lost their place,
        // which the next loop clears. Without this, a kept relic would be emptied right after it
        // got its slot.
        current->Remove(relic->Serial);
        relic->EquippedSlot = static_cast<uint8_t>(i + 1);
        relic->EquippedCharacterId = character->Id;
        MyInfo::Relics().Set(relic->Serial, relic);
        worn->Set(relic->Serial, relic);
        changed.push_back(relic);
    }
    for (const auto& [serial, relic] : *current) {
        relic->SetEmpty();
        MyInfo::Relics().Set(serial, relic);
        changed.push_back(relic);
    }
    MyInfo::EquippedRelicSlots().Set(character->Id, worn);
    Growth::SendEquip(character);
    platform::Task<bool> write = Growth::SetListSettled<Relic>(changed);
    co_await write;
}

platform::Task<void> RelicService::LevelUpRelic(RelicRef relic, std::function<void()> onClose) {
    return Growth::LevelUp<RelicKind>(std::move(relic), std::move(onClose), clock_);
}

platform::Task<void> RelicService::AmplifyRelic(RelicRef relic, std::function<void()> onClose) {
    return Growth::Amplify<RelicKind>(std::move(relic), std::move(onClose), clock_);
}

platform::Task<void> RelicService::CombineRelic(Relics materials) { return Growth::Combine<RelicKind>(std::move(materials), clock_); }

// RelicKind::InCombineAll does not read the flag, so either value would admit the same relics.
platform::Task<void> RelicService::CombineRelicAll() { return Growth::CombineAll<RelicKind>(true, clock_); }

std::pair<ErrorCode, RelicService::RelicRef> RelicService::GetCombineResult(const Relics& relics) {
    return Growth::CombineResult<RelicKind>(relics);
}

}  // namespace QARVO::Server::Service
