/*
 * Selects characters by copying the actor system's table into a vector, then filtering it or
 * drawing from it. Only a Random choice that leaves someone out takes numbers from the battle's
 * EventCharacterPick stream.
 */
#include "battle/abilities/events/character_targets.h"

#include <algorithm>

#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::EventAction {
namespace {

std::vector<CharacterEntity*> DrawDistinct(GSystem::ManagerCacheSystem& cache, const std::vector<CharacterEntity*>& all, int32_t count) {
    if (count <= 0) return {};
    // Besides saving draws, this guarantees that the loop below can end: it could never find more
    // distinct characters than there are.
    if (static_cast<size_t>(count) >= all.size()) return all;
    platform::Random& random = cache.Group().RandomStream(GSystem::BattleRandomStream::EventCharacterPick);
    std::vector<CharacterEntity*> chosen;
    while (chosen.size() < static_cast<size_t>(count)) {
        CharacterEntity* drawn = all[static_cast<size_t>(random.Next(static_cast<int32_t>(all.size())))];
        // A repeated draw is dropped and drawn again. With four characters and a count of 2, draws
        // of 1, 1 and 3 give all[1] and all[3], using three numbers from the stream.
        if (std::find(chosen.begin(), chosen.end(), drawn) == chosen.end()) chosen.push_back(drawn);
    }
    return chosen;
}

}  // namespace

std::vector<CharacterEntity*> ChooseCharacters(GSystem::ManagerCacheSystem& cache, CharacterTargetType type, int32_t randomCount,
                                               int32_t ownerSerial) {
    std::vector<CharacterEntity*> all;
    if (cache.ActorSystem() != nullptr) {
        for (const auto& [serial, character] : cache.ActorSystem()->AllCharacters()) all.push_back(character);
    }
    std::vector<CharacterEntity*> chosen;
    switch (type) {
        case CharacterTargetType::AllCharacter:
            return all;
        case CharacterTargetType::TeamCharacter:
        case CharacterTargetType::Owner:
            for (CharacterEntity* character : all) {
                // Comparing the two truths serves both cases: Owner keeps the character whose
                // serial matches, TeamCharacter keeps those whose serial differs.
                if ((character->Serial() == ownerSerial) == (type == CharacterTargetType::Owner)) chosen.push_back(character);
            }
            return chosen;
        case CharacterTargetType::Random:
            return DrawDistinct(cache, all, randomCount);
    }
    return chosen;
}

}  // namespace QARVO::Play::EventAction
