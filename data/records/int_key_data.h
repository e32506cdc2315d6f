#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/i_key_value_data.h"

// Base of the records keyed by an integer that the table file gives under an alias named after its
// meaning (Level, Rank, Amp). The key itself is never read from a row: a row without its alias has
// key 0. A derived record lists its alias with KeyAlias.
class IntKeyData : public IKeyValueData<int32_t> {
public:
    int32_t Key() const override { return _key; }
    void SetKey(int32_t key) { _key = key; }

    static constexpr auto JsonMembers() { return std::tuple{}; }

    // The member list entry of an alias for the key: `KeyAlias("Level")`.
    static constexpr auto KeyAlias(std::string_view name) { return Property(name, &IntKeyData::Key, &IntKeyData::SetKey); }

private:
    int32_t _key = 0;
};
