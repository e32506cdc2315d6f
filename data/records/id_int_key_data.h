#pragma once

#include <cstdint>
#include <tuple>

#include "data/json/json_member.h"
#include "data/keys/key_type.h"
#include "data/records/i_key_value_data.h"

// Base of the records keyed by an integer pair. SubKey is never read from a row under its own name:
// a derived record lists an alias for it (and may list one for Id), so a row without that alias has
// sub key 0 whatever a "SubKey" member says. The key is built from the fields on every read.
class IdIntKeyData : public IKeyValueData<KeyType<int32_t, int32_t>> {
public:
    int32_t Id = 0;
    int32_t SubKey = 0;

    KeyType<int32_t, int32_t> Key() const override { return {Id, SubKey}; }

    static constexpr auto JsonMembers() { return std::tuple{Member("Id", &IdIntKeyData::Id)}; }
};
