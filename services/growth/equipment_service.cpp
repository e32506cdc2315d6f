/*
 * Binds the shared growth operations to parts. PartsKind tells the templates which cache, worn
 * tables, keys and report behaviour to use, and unequip, level-up, amplify and combine forward
 * straight to them. Equipping adds its own checks and frees the part from its wearer before the
 * shared step. Choosing the best parts is written out here, since it replaces a whole outfit in
 * one batch. A part's wearer fields and the worn table of that character describe the same fact,
 * so they have to change together.
 */
#include "services/growth/equipment_service.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "foundation/prefs/player_prefs_key.h"
#include "services/growth/gear_growth.h"

namespace QARVO::Server::Service {
namespace {

using Model::DB::Equipment;
using Growth::Pieces;

// Handed to the Growth templates as a type, so its member names must match what they use through
// Kind; a missing one shows up when the template is instantiated.
struct PartsKind {
    using Gear = Equipment;
    using GroupKey = std::pair<int32_t, int32_t>;
    static constexpr ItemType Type = ItemType::Parts;
    static constexpr const char* LevelUpReason = "Equipment_LevelUp";
    static constexpr const char* LevelUpText = "LevelUpEquipment()";
    static constexpr const char* AmplifyText = "AmplifyEquipment()";
    static constexpr const char* CombineText = "CombineEquipment()";
    static constexpr std::string_view FirstEquipPrefsKey = PlayerPrefsKey::User::EquippedEquipmentID;
    static constexpr std::string_view NewIdsProgressKey = ProgressKey::Equip_NewEquipmentIds;

    static auto& Cache() { return MyInfo::Equipments(); }
    static auto& Worn() { return MyInfo::EquippedEquipmentSlots(); }
    static void SetNew(EventDisp::OnEnhanceEquipmentParam& param, const std::shared_ptr<Equipment>& part) { param.NewEquipment = part; }
    static void SetNew(EventDisp::OnAmplifyingEquipmentParam& param, const std::shared_ptr<Equipment>& part) {
        param.NewEquipment = part;
    }
    // The parts service refuses without a report.
    static void Report(ErrorCode, const char*) {}
    // A part without design data gets _Undefined, which AutoEuipEquipment skips.
    static EquipmentSlotType SlotOf(const Equipment& part) {
        const auto* info = part.Info();
        return info != nullptr ? info->SlotType() : EquipmentSlotType::_Undefined;
    }
    static bool SameGroup(const Equipment& target, const Equipment& other) {
        const auto* a = target.Info();
        const auto* b = other.Info();
        return a != nullptr && b != nullptr && a->ItemType() == b->ItemType() && a->SlotType() == b->SlotType();
    }
    static bool InCombineAll(const Equipment& part, bool includeSRank) {
        const auto* info = part.Info();
        return info != nullptr && (includeSRank || !info->Is_SRankItem());
    }
    // Slot and grade are among the things CombineResult compares, so CombineAll collects pieces
    // that can go together.
    static GroupKey GroupOf(const Equipment& part) {
        return {static_cast<int32_t>(SlotOf(part)), static_cast<int32_t>(part.GradeNo)};
    }
    static void CombineLog(Model::DB::UserLog& log, TabulonBatch& batch, const ServerTime& clock, const Equipment& part) {
        log.AddPartsCombineLog(batch, clock, part);
    }
};

using WornTable = MyInfo::WornMap<Equipment>;

}  // namespace

platform::Task<void> EquipmentService::EuipEquipment(EquipmentSlotType slotType, CharacterRef character, Part equipment) {
    if (!character || !equipment) co_return;
    const auto* info = equipment->Info();
    if (info == nullptr || info->ItemType() != ItemType::Parts) co_return;
    if (slotType == EquipmentSlotType::_Undefined || slotType != info->SlotType()) co_return;
    const Part cached = MyInfo::Equipments().Get(equipment->Serial);
    if (!cached) co_return;
    // EquipInSlot expects an unworn piece and touches just the new character's table. Without this
    // removal the earlier wearer would still list the part.
    if (cached->IsEquipped()) {
        if (auto* wearer = MyInfo::EquippedEquipmentSlots().Find(cached->EquippedCharacterId); wearer != nullptr && *wearer) {
            (*wearer)->Remove(cached->Serial);
        }
    }
    // EquipInSlot holds its arguments by reference, so it is awaited here: this frame keeps
    // character and cached alive until it is done.
    platform::Task<void> equip = Growth::EquipInSlot<PartsKind>(character, cached, static_cast<uint8_t>(slotType), clock_);
    co_await equip;
}

platform::Task<void> EquipmentService::UnEuipEquipment(CharacterRef character, Part equipment) {
    return Growth::Unequip<PartsKind>(std::move(character), std::move(equipment));
}

platform::Task<void> EquipmentService::UnEuipAllEquipment(CharacterRef character) {
    return Growth::UnequipAll<PartsKind>(std::move(character));
}

platform::Task<void> EquipmentService::AutoEuipEquipment(CharacterRef character) {
    if (!character) co_return;
    // The best candidate of each slot: highest weight, then highest serial.
    std::map<EquipmentSlotType, Part> best;
    for (const auto& [serial, part] : MyInfo::Equipments()) {
        // Parts worn by another character are left alone; the character's own parts compete with
        // the unworn ones.
        if (part->IsEquipped() && part->EquippedCharacterId != character->Id) continue;
        const auto slot = PartsKind::SlotOf(*part);
        if (slot == EquipmentSlotType::_Undefined) continue;
        auto& held = best[slot];
        // A new slot starts with a null entry that its first candidate fills, so best ends up
        // without nulls. At an equal weight of 120, serial 9 beats serial 7.
        if (!held || std::tuple(part->WeightValue(), part->Serial) > std::tuple(held->WeightValue(), held->Serial)) held = part;
    }
    auto chosen = std::make_shared<MyInfo::Table<int64_t, Equipment>>();
    std::vector<std::pair<Part, EquipmentSlotType>> order;
    for (const auto& [slot, part] : best) {
        chosen->Set(part->Serial, part);
        order.emplace_back(part, slot);
    }
    const auto* entry = MyInfo::EquippedEquipmentSlots().Find(character->Id);
    const WornTable current = entry != nullptr && *entry ? *entry : std::make_shared<MyInfo::Table<int64_t, Equipment>>();
    // Equal sizes plus every worn serial being among the chosen means the same set. With nothing
    // worn and nothing to wear both are empty, which also ends here without a write.
    const bool same = current->Size() == chosen->Size() &&
                      std::all_of(current->begin(), current->end(), [&](const auto& worn) { return chosen->Contains(worn.first); });
    if (same) {
        ServiceNeighbours::Toast(CodeLocale::Service_UI_AlreadyEquippedBestParts);
        co_return;
    }
    Pieces<Equipment> changed;
    // The old outfit is emptied first, and a part that stays is filled in again below. The reverse
    // order would strip it.
    for (const auto& [serial, part] : *current) {
        part->SetEmpty();
        MyInfo::Equipments().Set(serial, part);
        changed.push_back(part);
    }
    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    InternalService::LogAndProgress progress;
    auto list = Growth::FirstEquipList<PartsKind>();
    for (const auto& [part, slot] : order) {
        part->EquippedCharacterId = character->Id;
        part->EquippedSlot = static_cast<uint8_t>(slot);
        MyInfo::Equipments().Set(part->Serial, part);
        changed.push_back(part);
        // The list grows as parts are counted, so two parts with the same design id count once.
        Growth::CountFirstEquip<PartsKind>(list, *part, progress);
    }
    progress.Execute(batch, clock_);
    tabulon.AddSetListBatch(&batch, &changed);
    // chosen replaces the character's table as a whole, so parts taken off need no removal of
    // their own.
    MyInfo::EquippedEquipmentSlots().Set(character->Id, chosen);
    Growth::SendEquip(character);
    platform::Task<bool> commit = Growth::CommitSettled(batch);
    co_await commit;
}

platform::Task<void> EquipmentService::LevelUpEquipment(Part equipment, std::function<void()> onClose) {
    return Growth::LevelUp<PartsKind>(std::move(equipment), std::move(onClose), clock_);
}

platform::Task<void> EquipmentService::AmplifyEquipment(Part equipment, std::function<void()> onClose) {
    return Growth::Amplify<PartsKind>(std::move(equipment), std::move(onClose), clock_);
}

platform::Task<void> EquipmentService::CombineEquipment(Parts materials) {
    return Growth::Combine<PartsKind>(std::move(materials), clock_);
}

platform::Task<void> EquipmentService::CombineEquipmentAll(bool include_SRankItem) {
    return Growth::CombineAll<PartsKind>(include_SRankItem, clock_);
}

// Works on the parts as given, without the cache lookup that a real combine makes first.
std::pair<ErrorCode, EquipmentService::Part> EquipmentService::GetCombineResult(const Parts& equipments) {
    return Growth::CombineResult<PartsKind>(equipments);
}

}  // namespace QARVO::Server::Service
