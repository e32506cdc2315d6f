#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/json/json_member.h"

// SerializableDictionary<> is the non-generic base of every serialisable dictionary;
// SerializableDictionary<TKey, TValue> a dictionary whose stored form is the ordered list of its
// pairs, which the owner's serialiser stores and loads. The map from key to position that look-ups use
// is built from that list on first use, so entries keep their insertion order. A stored list may hold
// a key twice: the later pair then answers for it, and both are counted and enumerated.
template <class TKey = void, class TValue = void>
class SerializableDictionary;

template <>
class SerializableDictionary<void, void> {
public:
    virtual ~SerializableDictionary() = default;
};

template <class TKey, class TValue>
class SerializableDictionary : public SerializableDictionary<> {
public:
    struct SerializableKeyValuePair {
        TKey Key{};
        TValue Value{};

        SerializableKeyValuePair() = default;
        SerializableKeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
        void SetValue(TValue value) { Value = std::move(value); }

        static constexpr auto JsonMembers() {
            return std::tuple{Member("Key", &SerializableKeyValuePair::Key), Member("Value", &SerializableKeyValuePair::Value)};
        }
    };

    // Called before the owner is stored: the pair list already is the stored form.
    void OnBeforeSerialize() {}
    // Called after the owner has been loaded: the next use rebuilds the positions from the loaded list.
    void OnAfterDeserialize() { _lazyKeyPositions.reset(); }

    // Throws std::out_of_range for a key that is not present.
    const TValue& operator[](const TKey& key) const {
        const auto& positions = Positions();
        auto found = positions.find(key);
        if (found == positions.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return _pairs[found->second].Value;
    }

    // Replaces the value of a present key in place; appends a new key.
    void Set(const TKey& key, TValue value) {
        auto& positions = Positions();
        if (auto found = positions.find(key); found != positions.end()) {
            _pairs[found->second].SetValue(std::move(value));
            return;
        }
        positions.emplace(key, static_cast<uint32_t>(_pairs.size()));
        _pairs.emplace_back(key, std::move(value));
    }

    // Throws std::invalid_argument, changing nothing, when the key is present.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("An element with the same key already exists in the dictionary.");
        Set(key, std::move(value));
    }
    void Add(const SerializableKeyValuePair& pair) { Add(pair.Key, pair.Value); }

    bool ContainsKey(const TKey& key) const { return Positions().contains(key); }
    // The pair's value is not compared.
    bool Contains(const SerializableKeyValuePair& pair) const { return ContainsKey(pair.Key); }

    bool Remove(const TKey& key) {
        auto& positions = Positions();
        auto found = positions.find(key);
        if (found == positions.end()) return false;
        const uint32_t removed = found->second;
        positions.erase(found);
        _pairs.erase(_pairs.begin() + removed);
        for (auto& [other, position] : positions) {
            if (position > removed) --position;
        }
        return true;
    }
    bool Remove(const SerializableKeyValuePair& pair) { return Remove(pair.Key); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto& positions = Positions();
        auto found = positions.find(key);
        if (found == positions.end()) {
            value = TValue{};
            return false;
        }
        value = _pairs[found->second].Value;
        return true;
    }

    int32_t Count() const { return static_cast<int32_t>(_pairs.size()); }
    bool IsReadOnly() const { return false; }

    void Clear() {
        _pairs.clear();
        Positions().clear();
    }

    // Throws std::invalid_argument("arrayIndex") when the room from arrayIndex on is too small.
    void CopyTo(std::span<std::pair<TKey, TValue>> array, size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < _pairs.size()) throw std::invalid_argument("arrayIndex");
        for (const auto& pair : _pairs) array[arrayIndex++] = {pair.Key, pair.Value};
    }

    // New arrays, in list order, on every call.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(_pairs.size());
        for (const auto& pair : _pairs) keys.push_back(pair.Key);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(_pairs.size());
        for (const auto& pair : _pairs) values.push_back(pair.Value);
        return values;
    }

    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

    static constexpr auto JsonMembers() { return std::tuple{Member("_pairs", &SerializableDictionary::_pairs)}; }

private:
    std::unordered_map<TKey, uint32_t>& Positions() const {
        if (!_lazyKeyPositions) {
            std::unordered_map<TKey, uint32_t> positions(_pairs.size());
            for (uint32_t i = 0; i < _pairs.size(); ++i) positions[_pairs[i].Key] = i;
            _lazyKeyPositions = std::move(positions);
        }
        return *_lazyKeyPositions;
    }

    std::vector<SerializableKeyValuePair> _pairs;
    mutable std::optional<std::unordered_map<TKey, uint32_t>> _lazyKeyPositions;
};
