#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "data/keys/key_part.h"

// The two-part key of the design tables whose rows are identified by a pair (a season and a level, a
// reward set and a day, a character and a rank). A plain value: records build a fresh one whenever
// their key is read and a table keeps the copy it filed. Equality and hashing take both parts by
// value; an absent text part equals only another absent one.
//
// The pairs in use are KeyType<int32_t, int32_t>, KeyType<std::optional<std::string>, int32_t>,
// KeyType<std::optional<std::string>, Grade> and KeyType<uint8_t, int32_t>.
template <class MainKey, class SubKey>
struct KeyType final {
    MainKey Main{};
    SubKey Sub{};

    KeyType() = default;
    KeyType(MainKey main, SubKey sub) : Main(std::move(main)), Sub(std::move(sub)) {}

    friend bool operator==(const KeyType&, const KeyType&) = default;

    // "[MainKey : 3, SubKey : 7]"; the tables name a composite-keyed record this way.
    std::string ToString() const {
        return "[MainKey : " + KeyPartText(Main) + ", SubKey : " + KeyPartText(Sub) + "]";
    }

    // By Main, then by Sub.
    int32_t CompareTo(const KeyType& other) const {
        const int32_t main = CompareKeyParts(Main, other.Main);
        return main != 0 ? main : CompareKeyParts(Sub, other.Sub);
    }

    // Any object or nothing: something that is not a key of this same pair sorts after the key, so
    // the answer is -1 for it (an absent one included).
    int32_t CompareTo(const std::any& obj) const {
        const auto* other = std::any_cast<KeyType>(&obj);
        return other == nullptr ? -1 : CompareTo(*other);
    }
};

template <class MainKey, class SubKey>
struct std::hash<KeyType<MainKey, SubKey>> {
    size_t operator()(const KeyType<MainKey, SubKey>& key) const noexcept {
        const size_t main = std::hash<MainKey>{}(key.Main);
        const size_t sub = std::hash<SubKey>{}(key.Sub);
        return main ^ (sub + 0x9e3779b97f4a7c15ULL + (main << 6) + (main >> 2));
    }
};
