/*
 * Steps from a character id to the one after or before it, working on numbers when the whole list
 * parses and on list positions otherwise. The numeric walk stops at the first id that passes the
 * current one, so it needs the list in ascending order.
 */
#include "lobby/characters/info/character_id_steps.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace QARVO::Lobby::CharacterPanel::Info {
namespace {

std::optional<long long> NumberOf(const std::string& id) {
    long long value = 0;
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12a"; a number too large for long long comes back as an error.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (id.empty() || error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return value;
}

bool AllNumbers(const std::vector<std::string>& ids) {
    return std::all_of(ids.begin(), ids.end(), [](const std::string& id) { return NumberOf(id).has_value(); });
}

// The neighbour in load order, for ids that are not numbers.
std::string Neighbour(const std::vector<std::string>& ids, const std::string& current, bool forward) {
    const auto found = std::find(ids.begin(), ids.end(), current);
    if (found == ids.end()) return forward ? ids.front() : ids.back();
    const size_t index = static_cast<size_t>(found - ids.begin());
    // Adding the size before taking away 1 keeps the unsigned index from wrapping below zero: at
    // index 0 of 3 ids, (0 + 3 - 1) % 3 gives 2, the last one.
    return forward ? ids[(index + 1) % ids.size()] : ids[(index + ids.size() - 1) % ids.size()];
}

}  // namespace

std::string NextCharacterId(const std::vector<std::string>& ids, const std::string& current) {
    if (ids.empty()) return {};
    if (!AllNumbers(ids)) return Neighbour(ids, current, true);
    const long long number = NumberOf(current).value_or(0);
    for (const std::string& id : ids) {
        if (*NumberOf(id) > number) return std::to_string(*NumberOf(id));
    }
    return std::to_string(*NumberOf(ids.front()));
}

std::string PrevCharacterId(const std::vector<std::string>& ids, const std::string& current) {
    if (ids.empty()) return {};
    if (!AllNumbers(ids)) return Neighbour(ids, current, false);
    const long long number = NumberOf(current).value_or(0);
    // Stays 0 when no id lies below the current one, which selects the last id: with 1, 2, 5 and
    // current 1 the loop breaks at once and 5 is returned.
    long long previous = 0;
    for (const std::string& id : ids) {
        const long long value = *NumberOf(id);
        if (value >= number) break;
        previous = std::max(previous, value);
    }
    return std::to_string(previous > 0 ? previous : *NumberOf(ids.back()));
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
