#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/create_data_type.h"
#include "data/records/record_hooks.h"
#include "data/records/string_key_data.h"

// Base of the battle data-set records: a text Id, the designer's Comment, and the record kind. The
// store files each record under its Id; one without an Id cannot be taken in.
class IDCommentData : public StringKeyData, public IdKey {
public:
    std::optional<std::string> Comment;

    IDCommentData() = default;
    // Copies Id and Comment only; a derived record's copy constructor copies its own members.
    IDCommentData(const IDCommentData& other) = default;
    IDCommentData& operator=(const IDCommentData& other) = default;

    // Throws std::invalid_argument when Id is absent.
    std::string Key() const override { return StringKeyData::Key(); }
    std::optional<std::string> GetComment() const override { return Comment; }
    virtual ::CreateDataType DataType() const = 0;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(), std::tuple{Member("Comment", &IDCommentData::Comment)});
    }
};
