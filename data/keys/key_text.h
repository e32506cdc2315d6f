#pragma once

#include <string>

#include "data/keys/key_part.h"
#include "data/keys/key_type.h"

// A table key in the text form that messages about a record use: composite keys as
// "[MainKey : a, SubKey : b]", enumerations by member name, numbers in decimal.
template <class T>
std::string KeyText(const T& key) {
    return KeyPartText(key);
}

template <class MainKey, class SubKey>
std::string KeyText(const KeyType<MainKey, SubKey>& key) {
    return key.ToString();
}
