#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/i_key_value_data.h"

// Base of the records keyed by a text Id. A row without Id has no key, and a table refuses to file it.
class StringKeyData : public IKeyValueData<std::string> {
public:
    std::optional<std::string> Id;

    // Throws std::invalid_argument when Id is absent.
    std::string Key() const override;

    static constexpr auto JsonMembers() { return std::tuple{Member("Id", &StringKeyData::Id)}; }
};
