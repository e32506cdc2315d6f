#pragma once

#include <string>
#include <vector>

namespace QARVO::Lobby::CharacterPanel::Info {

// The character after (or before) `current` among the design's ids, wrapping at both ends. Ids are
// decimal numbers in text form and compare as numbers; when any id is not a number, the load order
// itself is walked. Empty when there are no ids.
std::string NextCharacterId(const std::vector<std::string>& ids, const std::string& current);
std::string PrevCharacterId(const std::vector<std::string>& ids, const std::string& current);

}  // namespace QARVO::Lobby::CharacterPanel::Info
