#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/value_json.h"

namespace platform {
namespace {

using nlohmann::json;

TEST(ValueJson, MapsEachTypeToItsStoredForm) {
    struct FormCase {
        Value value;
        std::string stored;
    };
    const FormCase cases[] = {
        {nullptr, "null"},
        {true, "true"},
        {int64_t{-9223372036854775807 - 1}, "-9223372036854775808"},
        {2.0, "2.0"},
        {0.5, "0.5"},
        {std::numeric_limits<double>::infinity(), R"({"$double":"Infinity"})"},
        {-std::numeric_limits<double>::infinity(), R"({"$double":"-Infinity"})"},
        {"text", R"("text")"},
        {Timestamp{1714568709000001}, R"({"$timestamp":1714568709000001})"},
        {Bytes{0xde, 0xad}, R"({"$bytes":"3q0="})"},
        {ValueArray{1, 1.5}, "[1,1.5]"},
        {ValueMap{{"$bytes", 1}, {"plain", 2}}, R"({"$$bytes":1,"plain":2})"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ToJson(test.value).dump(), test.stored);
        EXPECT_EQ(ToValue(json::parse(test.stored)), test.value) << test.stored;
    }
}

TEST(ValueJson, RecordJsonBecomesFieldsWithTheSameTypes) {
    const json record = {{"Level", 3}, {"Exp", 1.0}, {"Nickname", "abc"}, {"Tags", {"a", "b"}}, {"Big", 18446744073709551615u}};
    EXPECT_THROW(ToFields(record), DocDbError);
    json fitting = record;
    fitting.erase("Big");
    const Fields fields = ToFields(fitting);
    EXPECT_EQ(fields.at("Level").Type(), ValueType::Integer);
    EXPECT_EQ(fields.at("Exp").Type(), ValueType::Double);
    EXPECT_EQ(ToJson(fields), fitting);
}

TEST(ValueJson, RefusesWhatItCannotRepresent) {
    const std::string malformed[] = {
        R"([1])",
        R"({"a":{"$timestamp":"soon"}})",
        R"({"a":{"$bytes":"***"}})",
        R"({"a":{"$double":"one"}})",
    };
    for (const auto& text : malformed) EXPECT_THROW(ToFields(json::parse(text)), DocDbError) << text;
    EXPECT_THROW(ToJson(Value::ServerTimestamp()), DocDbError);
    EXPECT_THROW(ToStoredText({{"Name", std::string("\xff\xfe")}}), DocDbError);
    EXPECT_THROW(FromStoredText("{not json"), DocDbError);
}

// A document's fields holding `levels` arrays, one inside the other: {"a":[[...]]} is 1 + levels deep.
std::string NestedText(int levels) { return R"({"a":)" + std::string(levels, '[') + std::string(levels, ']') + "}"; }

TEST(ValueJson, NestingIsBoundedBothWays) {
    EXPECT_NO_THROW(FromStoredText(NestedText(kMaxValueNesting - 1)));
    for (const int levels : {kMaxValueNesting, 100000}) {
        try {
            FromStoredText(NestedText(levels));
            ADD_FAILURE() << levels;
        } catch (const DocDbError& error) {
            EXPECT_EQ(error.Code(), DocDbErrorCode::DataLoss) << levels;
        }
    }
    Value deep = ValueArray{};
    for (int level = 1; level < kMaxValueNesting; ++level) deep = ValueArray{deep};
    EXPECT_NO_THROW(ToJson(deep));
    EXPECT_THROW(ToStoredText({{"a", deep}}), DocDbError);
}

TEST(ValueJson, AccessorsNameBothTypesOnMismatch) {
    try {
        Value("text").AsInteger();
        ADD_FAILURE();
    } catch (const DocDbError& error) {
        EXPECT_NE(std::string(error.what()).find("string"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("integer"), std::string::npos);
    }
    EXPECT_EQ(Value(3).AsNumber(), 3.0);
    EXPECT_THROW(Value(uint64_t{1} << 63), DocDbError);
}

}  // namespace
}  // namespace platform
