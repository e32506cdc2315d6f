#pragma once

#include <cstdint>
#include <string>

// Map helpers: a lookup that treats an empty text key as missing, and adding amounts into the
// per-request progress counters (maps from text keys to unsigned 64-bit counts).
class DictionaryExtension {
public:
    // False with T's default for an empty key, without touching the map (even when the map holds
    // an entry under the empty text); otherwise the map's own lookup.
    template <class Map, class T>
    static bool TryGetNullValue(const Map& keyValuePairs, const std::string& key, T& value) {
        value = T{};
        if (key.empty()) return false;
        const auto found = keyValuePairs.find(key);
        if (found == keyValuePairs.end()) return false;
        value = found->second;
        return true;
    }

    // Adds each amount of `adds`, in its order, to the entry of the same key; sums wrap around.
    template <class Counters>
    static void Put(Counters& origin, const Counters& adds) {
        for (const auto& [key, amount] : adds) origin[key] += amount;
    }

    // Adds `value` to the key's entry, creating it; 0 changes nothing and creates no entry.
    template <class Counters>
    static void Put(Counters& dictionary, const std::string& key, uint64_t value) {
        if (value == 0) return;
        dictionary[key] += value;
    }
};
