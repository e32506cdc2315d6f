#pragma once

#include <cstddef>
#include <ranges>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that keeps its entries in the order in which their keys were first added: setting the value
// of a key already present replaces it in place; removing a key closes the gap, so the others keep
// their relative order. Lookups are single hash probes.
//
// Lifetime: references and views handed out stay valid until the map is changed.
template <class K, class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<K, V>;

    // A new key goes last; a present one keeps its place and takes the new value. Answers whether the
    // key was new.
    bool Set(const K& key, V value) {
        auto [position, added] = positions_.try_emplace(key, entries_.size());
        if (added) {
            entries_.emplace_back(key, std::move(value));
        } else {
            entries_[position->second].second = std::move(value);
        }
        return added;
    }

    // Adds a key that is not present yet; answers false, changing nothing, when it is.
    bool Add(const K& key, V value) {
        auto [position, added] = positions_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, std::move(value));
        return added;
    }

    // The value of `key`, first adding a default-made one last when the key is new.
    V& GetOrAdd(const K& key) {
        auto [position, added] = positions_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, V{});
        return entries_[position->second].second;
    }

    // Removal shifts the later entries, so it costs the size of the map.
    bool Remove(const K& key) {
        auto found = positions_.find(key);
        if (found == positions_.end()) return false;
        const size_t index = found->second;
        positions_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        for (auto& [entryKey, position] : positions_) {
            if (position > index) --position;
        }
        return true;
    }

    const V* Find(const K& key) const {
        auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &entries_[found->second].second;
    }

    V* Find(const K& key) {
        auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &entries_[found->second].second;
    }

    // The value of a key, or a default-made value (an empty pointer) when the key is absent.
    V Get(const K& key) const {
        const V* value = Find(key);
        return value == nullptr ? V{} : *value;
    }

    bool Contains(const K& key) const { return positions_.contains(key); }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    void Clear() {
        entries_.clear();
        positions_.clear();
    }

    // Live views in map order.
    auto Keys() const {
        return entries_ | std::views::transform([](const Entry& entry) -> const K& { return entry.first; });
    }
    auto Values() const {
        return entries_ | std::views::transform([](const Entry& entry) -> const V& { return entry.second; });
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> positions_;
};
