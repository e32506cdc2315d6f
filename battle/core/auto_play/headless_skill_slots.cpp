/*
 * Keeps one record for each character id, with the serial, a death mark and two prompt flags, and
 * answers the driver from it and from the battle's systems. Checking and using a slot both go
 * through Live, which turns an id into an entity that is present now, or null. The gate is only
 * read here.
 */
#include "battle/core/auto_play/headless_skill_slots.h"

#include "battle/core/auto_play/skill_use.h"
#include "battle/core/components/skill_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/fever_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/skill_system.h"
#include "platform/core/enum_reflection.h"

namespace QARVO::Play::GSystem {

// Everything but the serial starts at its default, so a respawn also lifts the Dead mark.
void HeadlessSkillSlots::OnCharacterSpawn(CharacterEntity& character) { party_.Set(character.Id, Member{character.Serial()}); }

void HeadlessSkillSlots::OnCharacterDead(const std::string& characterId) {
    if (Member* member = party_.Find(characterId)) member->Dead = true;
}

std::vector<std::string> HeadlessSkillSlots::CharacterIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, member] : party_) ids.push_back(id);
    return ids;
}

CharacterEntity* HeadlessSkillSlots::Live(const std::string& characterId) const {
    const Member* member = party_.Find(characterId);
    if (member == nullptr || member->Dead || cache_.ActorSystem() == nullptr) return nullptr;
    auto* character = dynamic_cast<CharacterEntity*>(cache_.ActorSystem()->Get(member->Serial));
    // The stored serial alone is not enough: the entity found must be a character, be valid and
    // still carry the id asked for.
    return character != nullptr && character->IsValid && character->Id == characterId ? character : nullptr;
}

bool HeadlessSkillSlots::CanUseSkill(const SkillSlotKey& key) const {
    CharacterEntity* character = Live(key.CharacterId);
    // The gate holds back normal skills as well as ultimates.
    if (character == nullptr || !gate_.IsReady()) return false;
    if (SkillUse::RankSkill(character->CharacterInfo, character->Rank, key.Slot) == nullptr) return false;
    const SkillComponent* skills = cache_.SkillSystem() != nullptr ? cache_.SkillSystem()->GetComponent(character->Serial()) : nullptr;
    return skills != nullptr && !skills->UsingSkill() && skills->IsComplete(static_cast<int32_t>(key.Slot));
}

void HeadlessSkillSlots::UseSkill(const SkillSlotKey& key) {
    CharacterEntity* character = Live(key.CharacterId);
    if (character == nullptr) return;
    SkillUse::Use(cache_, *character, key.Slot);
    // Looked up only after the use, which fires triggers and sends events: a pointer into party_
    // taken earlier could be out of date if a spawn changed the table meanwhile.
    bool* fever = FeverFlag(key);
    // Copied because the flag is cleared below, while the observer still needs the old value.
    const bool answers = fever != nullptr && *fever;
    if (answers) {
        *fever = false;
        if (cache_.FeverSystem() != nullptr) cache_.FeverSystem()->OnFeverButtonClick();
    }
    if (observer_) observer_(key, answers);
}

// Gives null for an unknown id and for slots other than the two skills, which is how
// SetFeverReadyMode skips them.
bool* HeadlessSkillSlots::FeverFlag(const SkillSlotKey& key) {
    Member* member = party_.Find(key.CharacterId);
    if (member == nullptr) return nullptr;
    if (key.Slot == ActionType::Skill_1) return &member->SkillFever;
    if (key.Slot == ActionType::Skill_2) return &member->UltFever;
    return nullptr;
}

void HeadlessSkillSlots::SetFeverReadyMode(const SkillSlotKey& key, bool value) {
    if (bool* fever = FeverFlag(key)) *fever = value;
}

std::string HeadlessSkillSlots::SlotName(const SkillSlotKey& key) const { return key.CharacterId + " " + platform::EnumToString(key.Slot); }

}  // namespace QARVO::Play::GSystem
