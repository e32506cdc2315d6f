#pragma once

#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/create_data_type.h"
#include "data/records/id_comment_data.h"
#include "data/records/record_hooks.h"
#include "foundation/locale/locale.h"

// Base of the battle data-set records: keyed by the text Id, answering its kind as a constant.
template <CreateDataType Kind>
class DataSetRecord : public IDCommentData {
public:
    ::CreateDataType DataType() const override { return Kind; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IDCommentData::JsonMembers(), std::tuple{ReadOnly("DataType", &IDCommentData::DataType)});
    }

protected:
    // "Data_" + the record class + "_" + Id + suffix ("_Name", "_Desc"): the text key of a named record.
    std::string TextKey(const char* recordClass, const std::string& id, const char* suffix) const {
        return std::string("Data_") + recordClass + "_" + id + suffix;
    }
    std::string OwnTextKey(const char* recordClass, const char* suffix) const {
        return TextKey(recordClass, Id.value_or(""), suffix);
    }
};
