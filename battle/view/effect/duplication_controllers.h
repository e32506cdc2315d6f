#pragma once

#include <cstdint>
#include <string>

#include "data/collections/insertion_ordered_map.h"

namespace QARVO::Play::Effect {

// The running count of plays per effect data id, with the maximum each id was first registered
// with. An id is registered by its first play and keeps that maximum; counts never drop below 0.
class DuplicationCounts {
public:
    // Registers the id with `maxCount` and a count of 1, or raises the count of a registered id.
    void AddPlayingCount(const std::string& id, int32_t maxCount);
    // Lowers the count of a registered id (never below 0); an unregistered id is left alone.
    void RemovePlayingCount(const std::string& id);
    // Every count back to 0; the registered maxima stay. A new scene starts with nothing playing.
    void ResetPlayingCounts();

    bool IsRegistered(const std::string& id) const { return _playingMaxCounts.Find(id) != nullptr; }
    int32_t MaxCount(const std::string& id) const;
    int32_t PlayingCount(const std::string& id) const;

private:
    InsertionOrderedMap<std::string, int32_t> _playingMaxCounts;
    InsertionOrderedMap<std::string, int32_t> _playingCounts;
};

// Limits simultaneous visual plays: an unregistered id, or one whose maximum is 0 or less, may
// always play; otherwise while its count is below the maximum.
class VisualDuplicationController : public DuplicationCounts {
public:
    bool CanPlay(const std::string& id) const;
};

// Limits simultaneous audio plays: an unregistered id may play; a registered one while its count is
// below its maximum, so a maximum of 0 or less blocks the id after its first play.
class AudioDuplicationController : public DuplicationCounts {
public:
    bool CanPlay(const std::string& id) const;
};

}  // namespace QARVO::Play::Effect
