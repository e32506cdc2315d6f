#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/i_key_value_data.h"

namespace record_detail {

// The two keys of an integer id live in separate bases, as C++ cannot override two Key() that differ
// only in what they answer within one class.
class NumberKeyOfId : public IKeyValueData<int32_t> {
public:
    int32_t Key() const final { return IdValue(); }

protected:
    virtual int32_t IdValue() const = 0;
};

class TextKeyOfId : public IKeyValueData<std::string> {
public:
    std::string Key() const final;

protected:
    virtual int32_t IdValue() const = 0;
};

}  // namespace record_detail

// Base of the records keyed by an integer Id. As a text key the same Id reads as plain decimal digits
// (a leading minus sign for a negative value, no leading zeros, no grouping).
class IdKeyData : public record_detail::NumberKeyOfId, public record_detail::TextKeyOfId {
public:
    int32_t Id = 0;

    static constexpr auto JsonMembers() { return std::tuple{Member("Id", &IdKeyData::Id)}; }

protected:
    int32_t IdValue() const override { return Id; }
};
