#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/keys/key_type.h"
#include "data/records/i_key_value_data.h"

// Base of the records keyed by a text and an integer. As with IdIntKeyData, SubKey comes only from a
// derived record's alias. A row without its text part is filed under a key whose main part is absent.
class StringIntKeyData : public IKeyValueData<KeyType<std::optional<std::string>, int32_t>> {
public:
    std::optional<std::string> Id;
    int32_t SubKey = 0;

    KeyType<std::optional<std::string>, int32_t> Key() const override { return {Id, SubKey}; }

    static constexpr auto JsonMembers() { return std::tuple{Member("Id", &StringIntKeyData::Id)}; }
};
