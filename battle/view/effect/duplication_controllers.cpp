/*
 * Keeps a running count and a maximum per effect id and decides whether one more play may start.
 * The visual and audio checks share the counts and differ only in how they read a maximum of 0 or
 * less.
 */
#include "battle/view/effect/duplication_controllers.h"

namespace QARVO::Play::Effect {

void DuplicationCounts::AddPlayingCount(const std::string& id, int32_t maxCount) {
    // Add succeeds only for a new id. Calls with maxima 5 and then 3 leave the maximum at 5 and
    // the count at 2.
    if (_playingMaxCounts.Add(id, maxCount)) {
        _playingCounts.Set(id, 1);
        return;
    }
    ++_playingCounts.GetOrAdd(id);
}

void DuplicationCounts::RemovePlayingCount(const std::string& id) {
    int32_t* count = _playingCounts.Find(id);
    // A play that ends after ResetPlayingCounts finds 0 here; going to -1 would let one play too
    // many through later.
    if (count && *count > 0) --*count;
}

void DuplicationCounts::ResetPlayingCounts() {
    for (auto& [id, count] : _playingCounts) count = 0;
}

int32_t DuplicationCounts::MaxCount(const std::string& id) const { return _playingMaxCounts.Get(id); }

int32_t DuplicationCounts::PlayingCount(const std::string& id) const { return _playingCounts.Get(id); }

bool VisualDuplicationController::CanPlay(const std::string& id) const {
    if (!IsRegistered(id)) return true;
    const int32_t maxCount = MaxCount(id);
    return maxCount <= 0 || PlayingCount(id) < maxCount;
}

bool AudioDuplicationController::CanPlay(const std::string& id) const {
    return !IsRegistered(id) || PlayingCount(id) < MaxCount(id);
}

}  // namespace QARVO::Play::Effect
