/*
 * Looks up a player's counter, testing both the find result and the entry behind it before
 * reading.
 */
#include "lobby/screens/quest/quest_data.h"

#include "player/my_info/my_info.h"

namespace QARVO::Lobby::Quest {

uint64_t ProgressValueOf(const std::string& key) {
    const auto* progress = MyInfo::Progresses().Find(key);
    return progress && *progress ? (*progress)->Value : 0;
}

}  // namespace QARVO::Lobby::Quest
