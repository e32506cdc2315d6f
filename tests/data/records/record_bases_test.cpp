/*
 * Checks the base classes that give table rows their keys, using small row types that add alias
 * names for inherited fields. An alias is a second entry in JsonMembers for the same field, so the
 * text may use either name, and the key is then worked out from the fields. The remaining tests
 * cover reading grades, and copying records and asking for their kind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "data/battle_records/data_sets/data_set_containers.h"
#include "data/json/json_document.h"
#include "data/records/id_int_key_data.h"
#include "data/records/id_key_data.h"
#include "data/records/int_key_data.h"
#include "data/records/string_int_key_data.h"
#include "data/records/string_key_data.h"
#include "data/tables/table_rows.h"
#include "data/vocabulary/grade.h"
#include "foundation/table_reader/json_reader.h"

namespace {

class EventRow : public IdKeyData {
public:
    static constexpr auto JsonMembers() {
        // Both the inherited "Id" and "EventId" write to the same field.
        return std::tuple_cat(IdKeyData::JsonMembers(), std::tuple{Member("EventId", &EventRow::Id)});
    }
};

class SeasonRewardRow : public IdIntKeyData {
public:
    static constexpr auto JsonMembers() {
        // "Level" is the name under which the text can set SubKey; the base list offers none for
        // it.
        return std::tuple_cat(IdIntKeyData::JsonMembers(),
                              std::tuple{Member("SeasonId", &SeasonRewardRow::Id), Member("Level", &SeasonRewardRow::SubKey)});
    }
};

class AttendanceRow : public StringIntKeyData {
public:
    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringIntKeyData::JsonMembers(),
                              std::tuple{Member("SetId", &AttendanceRow::Id), Member("Day", &AttendanceRow::SubKey)});
    }
};

// The member Grade hides the enumeration of that name inside the class, which is why its type is
// written as ::Grade.
class GradedRow : public StringKeyData {
public:
    ::Grade Grade = ::Grade::Undefined;
    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(), std::tuple{Member("Grade", &GradedRow::Grade)});
    }
};

std::string TextKeyOf(int32_t id) {
    IdKeyData row;
    row.Id = id;
    // The row has a Key for each of two interfaces, one giving text and one the integer; the cast
    // selects the text one.
    return static_cast<const IKeyValueData<std::string>&>(row).Key();
}

TEST(RecordBasesTest, AnIntegerIdReadsAsPlainDecimalDigitsAsATextKey) {
    EXPECT_EQ(TextKeyOf(0), "0");
    EXPECT_EQ(TextKeyOf(1200), "1200");
    EXPECT_EQ(TextKeyOf(-12), "-12");
    IdKeyData row;
    row.Id = 31;
    EXPECT_EQ(static_cast<const IKeyValueData<int32_t>&>(row).Key(), 31);
}

// Members are applied in the order of the text, not of the member list: with "Id" 1 followed by
// "EventId" 2 the field ends as 2, and the reverse order leaves 1.
TEST(RecordBasesTest, ARowNamingBothIdAndItsAliasKeepsTheLaterValue) {
    EXPECT_EQ(ReadJsonDocument<EventRow>(R"({"Id": 1, "EventId": 2})").Id, 2);
    EXPECT_EQ(ReadJsonDocument<EventRow>(R"({"EventId": 2, "Id": 1})").Id, 1);
    // The table reader keeps the text order too.
    const auto rows = JsonReader<TableRows<EventRow>, EventRow>::ReadFrom(R"([{"Id": 1, "EventId": 2}, {"EventId": 2, "Id": 1}])");
    ASSERT_EQ(rows.Rows->size(), 2u);
    EXPECT_EQ((*rows.Rows)[0]->Id, 2);
    EXPECT_EQ((*rows.Rows)[1]->Id, 1);
}

TEST(RecordBasesTest, TheSubKeyComesOnlyFromItsAlias) {
    const auto withAlias = ReadJsonDocument<SeasonRewardRow>(R"({"SeasonId": 3, "Level": 7})");
    EXPECT_EQ(withAlias.Key(), (KeyType<int32_t, int32_t>{3, 7}));
    // "SubKey" counts as an unknown member and is skipped, so the key is {3, 0} and the 7 is lost
    // without an error.
    const auto withoutAlias = ReadJsonDocument<SeasonRewardRow>(R"({"SeasonId": 3, "SubKey": 7})");
    EXPECT_EQ(withoutAlias.Key(), (KeyType<int32_t, int32_t>{3, 0}));
}

// Nothing is stored at reading time: setting Id afterwards changes the next Key from an absent
// text with 4 to "attendance_1" with 4.
TEST(RecordBasesTest, TheCompositeKeyFollowsTheFieldsWheneverItIsRead) {
    auto row = ReadJsonDocument<AttendanceRow>(R"({"Day": 4})");
    EXPECT_EQ(row.Key(), (KeyType<std::optional<std::string>, int32_t>{std::nullopt, 4}));
    row.Id = "attendance_1";
    EXPECT_EQ(row.Key(), (KeyType<std::optional<std::string>, int32_t>{"attendance_1", 4}));
}

// Reading a null Id succeeds; the exception comes only when the key is asked for, so a row can
// exist without being usable as a table entry.
TEST(RecordBasesTest, ATextKeyedRowWithoutIdHasNoKey) {
    const auto row = ReadJsonDocument<GradedRow>(R"({"Id": null})");
    EXPECT_THROW(row.Key(), std::invalid_argument);
}

// A number without a member, such as 17, is still accepted and simply has no name, while an
// unknown name like "Mythic" is a read error.
TEST(RecordBasesTest, GradesReadFromTheirNumbersOrMemberNames) {
    EXPECT_EQ(ReadJsonDocument<GradedRow>(R"({"Grade": 3})").Grade, Grade::UnCommon_1);
    EXPECT_EQ(ReadJsonDocument<GradedRow>(R"({"Grade": "Legend_5"})").Grade, Grade::Legend_5);
    EXPECT_EQ(platform::EnumName(ReadJsonDocument<GradedRow>(R"({"Grade": 17})").Grade), "") << "16 to 20 name no grade";
    EXPECT_THROW(ReadJsonDocument<GradedRow>(R"({"Grade": "Mythic"})"), JsonReadError);
}

TEST(RecordBasesTest, TheCommentCopyTakesIdAndCommentAndEachRecordAnswersItsKind) {
    CharacterData original;
    original.Id = "chara_knight";
    original.Comment = "front line";
    // Set to true so that the copy can be seen to carry this flag along with the id and comment.
    original.NonPublic = true;
    const CharacterData copy(original);
    EXPECT_EQ(copy.Id, original.Id);
    EXPECT_EQ(copy.GetComment(), "front line");
    EXPECT_TRUE(copy.IsNonPublic());
    EXPECT_EQ(copy.DataType(), CreateDataType::Character);
    EXPECT_EQ(OptionData().DataType(), CreateDataType::Option);
    // Compares the plain number, so renumbering the enumeration would fail here even if the names
    // stayed the same.
    EXPECT_EQ(static_cast<int32_t>(EventsData().DataType()), 12);
}

}  // namespace
