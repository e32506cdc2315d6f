/*
 * Writes and reads a family of action nodes as JSON text in which every object and list begins
 * with its type name. JsonWriter takes the members from each class's JsonMembers and finds the
 * classes it may create in the PolyFamily table, so a class has to be in both to travel through
 * the text. Reading is all or nothing: a text with any unreadable part gives a null pointer, while
 * writing a class outside the family throws. ReadFrom is the separate path for plain text without
 * type names.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/json_vector2.h"
#include "data/json/json_writer.h"
#include "data/json/make_poly_family_table.h"
#include "data/vocabulary/grade.h"

// A small record family with the shapes the battle records have: a polymorphic member, a mixed list,
// an enumeration, a vector, floats, and a member that can point back up the path.
class ActionNode {
public:
    virtual ~ActionNode() = default;
    // Pure virtual, so the base is abstract and cannot be created when a text is read into it.
    virtual const char* Kind() const = 0;
    float CoolTime = 1.0f;
    std::optional<std::string> Id;
    static constexpr auto JsonMembers() {
        return std::tuple{Member("CoolTime", &ActionNode::CoolTime), Member("Id", &ActionNode::Id)};
    }
};

// Only declared at this point. The specialisation must be known before its first use, but the
// table can be built only after the node classes below are complete.
template <>
struct PolyFamily<ActionNode> {
    static const PolyFamilyTable<ActionNode>& Table();
};

class StrikeNode : public ActionNode {
public:
    const char* Kind() const override { return "strike"; }
    int32_t Damage = 0;
    Grade Tier = Grade::Common;
    Vector2 Offset;
    static constexpr auto JsonMembers() {
        // Joined after the base members, which puts CoolTime and Id ahead of a node's own members
        // in the text.
        return std::tuple_cat(ActionNode::JsonMembers(), std::tuple{Member("Damage", &StrikeNode::Damage),
                                                                    Member("Tier", &StrikeNode::Tier),
                                                                    Member("Offset", &StrikeNode::Offset)});
    }
};

class ChainNode : public ActionNode {
public:
    const char* Kind() const override { return "chain"; }
    std::unique_ptr<ActionNode> First;
    std::vector<std::unique_ptr<ActionNode>> ActionInfos;
    // Shared ownership, so that a test can make a node refer to itself, which a unique_ptr could
    // not do properly.
    std::shared_ptr<ActionNode> Back;
    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActionNode::JsonMembers(),
                              std::tuple{Member("First", &ChainNode::First), Member("ActionInfos", &ChainNode::ActionInfos),
                                         Member("Back", &ChainNode::Back)});
    }
};

namespace Battle::Nodes {
// Sits in a namespace to show that the written name uses dots: Battle.Nodes.WaitNode.
class WaitNode : public ActionNode {
public:
    const char* Kind() const override { return "wait"; }
    double Seconds = 0.25;
    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActionNode::JsonMembers(), std::tuple{Member("Seconds", &WaitNode::Seconds)});
    }
};
}  // namespace Battle::Nodes

// Not in the family.
class StrayNode : public ActionNode {
public:
    const char* Kind() const override { return "stray"; }
};

// The first template argument is the base and the rest are the classes that can be written and
// read. A new node class must be added here, or writing it throws and reading it gives no record.
// The static is initialised once, on the first call.
const PolyFamilyTable<ActionNode>& PolyFamily<ActionNode>::Table() {
    static const auto table = MakePolyFamilyTable<ActionNode, StrikeNode, ChainNode, Battle::Nodes::WaitNode>();
    return table;
}

namespace {

using Writer = JsonWriter<ActionNode>;

// Builds a chain that combines the difficult shapes: a strike behind a single pointer, and a list
// holding a wait, a nested chain with a strike of its own, and a null. The caller owns the whole
// tree.
std::unique_ptr<ChainNode> SampleChain() {
    auto chain = std::make_unique<ChainNode>();
    chain->Id = "chain_1";
    auto strike = std::make_unique<StrikeNode>();
    strike->Damage = 40;
    strike->Tier = Grade::Epic_2;
    strike->Offset = {0.5f, -2.0f};
    // 0.1 has no exact binary form, so this value shows whether a float survives its way through
    // decimal text.
    strike->CoolTime = 0.1f;
    chain->First = std::move(strike);
    chain->ActionInfos.push_back(std::make_unique<Battle::Nodes::WaitNode>());
    auto nested = std::make_unique<ChainNode>();
    nested->ActionInfos.push_back(std::make_unique<StrikeNode>());
    chain->ActionInfos.push_back(std::move(nested));
    // A null entry has to keep its place, which the round trip checks by expecting three entries
    // with the last one null.
    chain->ActionInfos.push_back(nullptr);
    return chain;
}

TEST(TypedJsonTest, ARecordRoundTripsWithItsNestedPolymorphicMemberAndMixedList) {
    const auto chain = SampleChain();
    const std::string text = Writer::Serialize(chain.get());
    const auto back = Writer::Deserialize(text, typeid(ChainNode), "chain_1");
    ASSERT_NE(back, nullptr) << text;
    const auto* read = dynamic_cast<const ChainNode*>(back.get());
    // A failed cast gives null, so each one is asserted before its members are read.
    ASSERT_NE(read, nullptr);
    const auto* strike = dynamic_cast<const StrikeNode*>(read->First.get());
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->Damage, 40);
    EXPECT_EQ(strike->Tier, Grade::Epic_2);
    EXPECT_EQ(strike->Offset, (Vector2{0.5f, -2.0f}));
    EXPECT_EQ(strike->CoolTime, 0.1f);
    ASSERT_EQ(read->ActionInfos.size(), 3u);
    EXPECT_NE(dynamic_cast<const Battle::Nodes::WaitNode*>(read->ActionInfos[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const ChainNode*>(read->ActionInfos[1].get()), nullptr);
    EXPECT_EQ(read->ActionInfos[2], nullptr);
    // Comparing the two texts also covers what has no check of its own, such as the contents of
    // the nested chain.
    EXPECT_EQ(Writer::Serialize(back.get()), text);
}

TEST(TypedJsonTest, TheTextNamesEveryObjectAndListFirstAndIsCompact) {
    Battle::Nodes::WaitNode wait;
    wait.CoolTime = 1.0f;
    // The type name has to lead, because the reader refuses an object whose "$type" comes later;
    // one of the null cases below shows this.
    EXPECT_EQ(Writer::Serialize(&wait),
              R"({"$type":"Battle.Nodes.WaitNode, Qarvo.Game","CoolTime":1.0,"Id":null,"Seconds":0.25})");
    ChainNode chain;
    chain.ActionInfos.push_back(std::make_unique<StrikeNode>());
    // An absent text or pointer is written as null. A list becomes an object with its type name
    // and a "$values" array, the enumeration is written as its number, here 1 for Common, and the
    // vector carries a type name although it is no family member.
    EXPECT_EQ(Writer::Serialize(&chain),
              R"({"$type":"ChainNode, Qarvo.Game","CoolTime":1.0,"Id":null,"First":null,)"
              R"("ActionInfos":{"$type":"Qarvo.Collections.List`1[[ActionNode, Qarvo.Game]], Qarvo.Core","$values":[)"
              R"({"$type":"StrikeNode, Qarvo.Game","CoolTime":1.0,"Id":null,"Damage":0,"Tier":1,)"
              R"("Offset":{"$type":"Qarvo.Engine.Vector2, Qarvo.Engine","x":0.0,"y":0.0}}]},"Back":null})");
}

struct FloatCase {
    float value;
    const char* text;
};

class TypedJsonFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(TypedJsonFloatTest, FloatsAreWrittenShortestWithAPointOrAnExponent) {
    Battle::Nodes::WaitNode wait;
    wait.CoolTime = GetParam().value;
    const std::string text = Writer::Serialize(&wait);
    // The closing comma is part of the search, so an expected "0.1" cannot match the start of a
    // longer number such as 0.10000000149.
    EXPECT_NE(text.find(std::string("\"CoolTime\":") + GetParam().text + ","), std::string::npos) << text;
    const auto back = Writer::Deserialize(text, typeid(ActionNode), "");
    ASSERT_NE(back, nullptr);
    // Exact equality is intended: the shortest text that identifies a float must read back as that
    // same float.
    EXPECT_EQ(back->CoolTime, GetParam().value);
}

// Whole values keep a ".0", even 16777216, which is two to the power of 24. The much larger 1e20
// switches to an exponent, and 3.4028235e38 is the largest finite float.
INSTANTIATE_TEST_SUITE_P(Values, TypedJsonFloatTest,
                         ::testing::Values(FloatCase{1.0f, "1.0"}, FloatCase{0.1f, "0.1"}, FloatCase{-2.5f, "-2.5"},
                                           FloatCase{0.0f, "0.0"}, FloatCase{1e20f, "1e+20"}, FloatCase{3.4028235e38f, "3.4028235e+38"},
                                           FloatCase{16777216.0f, "16777216.0"}));

struct NullCase {
    const char* name;
    std::string text;
};

class TypedJsonNullTest : public ::testing::TestWithParam<NullCase> {};

// Failure anywhere discards everything. With the unknown class in First, the outer ChainNode is
// valid, yet the caller gets no record and not a chain with a gap.
TEST_P(TypedJsonNullTest, ATextThatCannotBeReadWholeGivesNoRecord) {
    EXPECT_EQ(Writer::Deserialize(GetParam().text, typeid(ActionNode), "x"), nullptr);
}

// StrayNode exists and derives from ActionNode, but it is not in the family table, so its name is
// treated like that of an unknown class. The list case has an empty "$values", so only the list's
// type name can be what makes it fail.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedJsonNullTest,
    ::testing::Values(
        NullCase{"empty", ""}, NullCase{"malformed", R"({"$type":"StrikeNode, Qarvo.Game",)"},
        NullCase{"outside the family", R"({"$type":"StrayNode, Qarvo.Game"})"},
        NullCase{"unknown class", R"({"$type":"System.Diagnostics.Process, System"})"},
        NullCase{"unknown nested class", R"({"$type":"ChainNode, Qarvo.Game","First":{"$type":"Ghost, Qarvo.Game"}})"},
        NullCase{"type name not first", R"({"Id":"a","$type":"StrikeNode, Qarvo.Game"})"},
        NullCase{"wrong kind", R"({"$type":"StrikeNode, Qarvo.Game","Damage":"lots"})"},
        NullCase{"null number", R"({"$type":"StrikeNode, Qarvo.Game","Damage":null})"},
        NullCase{"list of the wrong type",
                 R"({"$type":"ChainNode, Qarvo.Game","ActionInfos":{"$type":"Qarvo.Collections.List`1[[Qarvo.Int32, Qarvo.Core]], Qarvo.Core","$values":[]}})"},
        NullCase{"nested too deeply", [] {
                     // Builds 5000 chains, each inside the First of the one before, and closes
                     // every brace. The text is therefore well formed, and its depth alone is the
                     // reason for refusing it.
                     std::string text;
                     for (int i = 0; i < 5000; ++i) text += R"({"$type":"ChainNode, Qarvo.Game","First":)";
                     text += "null";
                     for (int i = 0; i < 5000; ++i) text += "}";
                     return text;
                 }()}),
    [](const auto& info) {
        // GoogleTest does not accept spaces in a test name, so "wrong kind" becomes "wrong_kind".
        std::string name = info.param.name;
        for (char& c : name) c = (c == ' ') ? '_' : c;
        return name;
    });

TEST(TypedJsonTest, NoRecordGivesTheEmptyTextAndBack) {
    EXPECT_EQ(Writer::Serialize(nullptr), "");
    EXPECT_EQ(Writer::Deserialize("", typeid(ActionNode), "x"), nullptr);
}

TEST(TypedJsonTest, ExtraMembersAreSkippedAndMissingOnesKeepTheirConstructedValues) {
    const auto back = Writer::Deserialize(R"({"$type":"Battle.Nodes.WaitNode, Qarvo.Game","Unknown":[1,2],"Id":"w"})",
                                          typeid(ActionNode), "w");
    const auto* wait = dynamic_cast<const Battle::Nodes::WaitNode*>(back.get());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->Id, "w");
    EXPECT_EQ(wait->Seconds, 0.25);
    EXPECT_EQ(wait->CoolTime, 1.0f);
}

TEST(TypedJsonTest, NullListsAndObjectsReadAsAbsent) {
    const auto back = Writer::Deserialize(R"({"$type":"ChainNode, Qarvo.Game","Id":null,"First":null,"ActionInfos":null})",
                                          typeid(ActionNode), "c");
    const auto* chain = dynamic_cast<const ChainNode*>(back.get());
    ASSERT_NE(chain, nullptr);
    EXPECT_FALSE(chain->Id.has_value());
    EXPECT_EQ(chain->First, nullptr);
    EXPECT_TRUE(chain->ActionInfos.empty());
    // A null vector leaves the constructed zero offset, unlike a null number, which makes the
    // whole read fail.
    const auto strike = Writer::Deserialize(R"({"$type":"StrikeNode, Qarvo.Game","Offset":null,"Damage":3})", typeid(ActionNode), "s");
    ASSERT_NE(strike, nullptr);
    // Casting to a reference throws if the class is wrong, so no null check is needed for the
    // cast.
    EXPECT_EQ(dynamic_cast<const StrikeNode&>(*strike).Offset, (Vector2{0, 0}));
}

// The writer recognises an object that is already open on the path to the current one. It drops
// the member completely, name included, instead of writing null, and the text stays readable.
TEST(TypedJsonTest, AMemberThatPointsBackUpItsPathIsLeftOut) {
    auto chain = std::make_shared<ChainNode>();
    chain->Back = chain;
    const std::string text = Writer::Serialize(chain.get());
    // The chain holds a shared_ptr to itself, so without this reset its count would not reach zero
    // and it would leak.
    chain->Back.reset();
    EXPECT_EQ(text.find("\"Back\""), std::string::npos) << text;
    EXPECT_NE(Writer::Deserialize(text, typeid(ChainNode), ""), nullptr);
}

// Writing throws where reading returns null: a class missing from the family table is reported to
// the caller instead of producing text that could not be read back.
TEST(TypedJsonTest, AClassOutsideTheFamilyCannotBeWritten) {
    StrayNode stray;
    EXPECT_THROW(Writer::Serialize(&stray), std::logic_error);
}

TEST(TypedJsonTest, ReadFromTakesPlainJsonIntoTheDeclaredClassOnly) {
    // The text does name a concrete class, but ReadFrom does not use it to choose one. It goes by
    // the template argument, here the abstract ActionNode, and so gives null.
    EXPECT_EQ(Writer::ReadFrom(R"({"$type":"StrikeNode, Qarvo.Game","CoolTime":2.0})", typeid(ActionNode), 1), nullptr)
        << "plain text names no class, and the abstract base cannot be created";
    // With WaitNode as the template argument the object can be created, although the type passed
    // alongside is the base.
    const auto wait = JsonWriter<Battle::Nodes::WaitNode>::ReadFrom(R"({"Seconds":3.0})", typeid(ActionNode), 1);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->Seconds, 3.0);
}

}  // namespace
