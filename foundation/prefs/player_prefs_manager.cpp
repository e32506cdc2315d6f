/*
 * Deletes keys one by one, and saves the store before the singleton forgets its instance.
 */
#include "foundation/prefs/player_prefs_manager.h"

void PlayerPrefsManager::DeleteKeys(std::span<const std::string> keys) {
    for (const auto& key : keys) Del(key);
}

void PlayerPrefsManager::OnDestroy() {
    Save();
    SingletonForComponent<PlayerPrefsManager>::OnDestroy();
}
