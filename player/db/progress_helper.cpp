/*
 * Answers reward questions from the cached progress records and keeps a list of character ids in
 * the local preferences. The list is not held in memory here: each call reads it again, and a
 * change writes the whole list back and saves at once.
 */
#include "player/db/progress_helper.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "player/my_info/my_info.h"

namespace QARVO::Model::DB {

namespace {

std::vector<std::string> NewOptionCharacters() {
    return PlayerPrefsManager::Get<std::vector<std::string>>(PlayerPrefsKey::User::CharacterBookNewOption, {});
}

// Replaces the stored list as a whole, so callers must pass the full set of ids, not just the one
// that changed.
void Store(const std::vector<std::string>& ids) {
    PlayerPrefsManager::Set(PlayerPrefsKey::User::CharacterBookNewOption, ids);
    PlayerPrefsManager::Save();
}

}  // namespace

bool ProgressHelper::IsRewarded(std::string_view key, uint64_t count) {
    const auto progress = MyInfo::Progresses().Get(std::string(key));
    return progress != nullptr && progress->IsRewarded(count);
}

bool ProgressHelper::HasNewOptionCharacter(std::string_view characterId) {
    const auto ids = NewOptionCharacters();
    return std::find(ids.begin(), ids.end(), characterId) != ids.end();
}

void ProgressHelper::AddNewOptionCharacter(std::string_view characterId) {
    auto ids = NewOptionCharacters();
    // Keeps ids unique and avoids a save when nothing would change.
    if (std::find(ids.begin(), ids.end(), characterId) != ids.end()) return;
    ids.emplace_back(characterId);
    Store(ids);
}

void ProgressHelper::RemoveNewOptionCharacter(std::string_view characterId) {
    auto ids = NewOptionCharacters();
    // std::remove only moves the kept ids forward and returns their new end; the erase below cuts
    // off the leftover tail. Removing B from [A, B, C] leaves [A, C].
    const auto removed = std::remove(ids.begin(), ids.end(), characterId);
    if (removed == ids.end()) return;
    ids.erase(removed, ids.end());
    Store(ids);
}

}  // namespace QARVO::Model::DB
