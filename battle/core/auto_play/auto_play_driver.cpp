/*
 * Turns skill requests and fever events into calls on the slot interface, keeping no state beyond
 * the reference to it. Marking, clearing and charging all walk the slots in one shared order, and
 * a requested skill is tested for use right before it is used.
 */
#include "battle/core/auto_play/auto_play_driver.h"

#include <vector>

#include "battle/core/world/battle_random_stream.h"
#include "battle/core/world/manual_system_group.h"
#include "platform/core/log.h"

namespace QARVO::Play::GSystem {

// The ids are fetched once, so both passes see the same party. With ids A and B the visits run A
// Skill_1, B Skill_1, A Skill_2, B Skill_2. MarkFeverSkill's index counts along this order, so
// changing it changes which slot a given draw picks.
template <class Visit>
void AutoPlayDriver::ForEachSlot(Visit visit) const {
    const std::vector<std::string> ids = slots_.CharacterIds();
    for (::ActionType slot : {::ActionType::Skill_1, ::ActionType::Skill_2}) {
        for (const std::string& id : ids) visit(SkillSlotKey{id, slot});
    }
}

void AutoPlayDriver::OnUseAutoSkill(const std::string& characterId, ::ActionType slot) {
    if (slot != ::ActionType::Skill_1 && slot != ::ActionType::Skill_2) return;
    const SkillSlotKey key{characterId, slot};
    if (slots_.CanUseSkill(key)) slots_.UseSkill(key);
}

std::optional<SkillSlotKey> AutoPlayDriver::MarkFeverSkill(ManualSystemGroup* world) {
    std::vector<SkillSlotKey> usable;
    ForEachSlot([this, &usable](const SkillSlotKey& key) {
        if (slots_.CanUseSkill(key)) usable.push_back(key);
    });
    if (usable.empty()) {
        platform::Log::Warning("[UIPlayMainPanel] 피버 스킬을 활성화하려 했으나, 현재 사용 가능한 캐릭터 스킬이 전혀 없습니다.");
        return std::nullopt;
    }
    const auto count = static_cast<int32_t>(usable.size());
    // The empty list has returned above, so count is at least 1 and index 0 exists. A prompt that
    // finds nothing usable also takes no draw from the stream.
    const int32_t index = world != nullptr ? world->RandomStream(BattleRandomStream::FeverSkillPick).Next(0, count) : 0;
    const SkillSlotKey picked = usable[static_cast<size_t>(index)];
    platform::Log::Info("[UIPlayMainPanel] 피버 대상 스킬 선정 완료: " + slots_.SlotName(picked));
    slots_.SetFeverReadyMode(picked, true);
    return picked;
}

void AutoPlayDriver::ClearFeverMarks() {
    ForEachSlot([this](const SkillSlotKey& key) { slots_.SetFeverReadyMode(key, false); });
}

void AutoPlayDriver::ChargeFeverMarks(bool active) {
    ForEachSlot([this, active](const SkillSlotKey& key) {
        // Off first, so the tap effect of an earlier answer is hidden.
        slots_.SetFeverReadyMode(key, false);
        slots_.SetFeverReadyMode(key, active);
    });
}

}  // namespace QARVO::Play::GSystem
