/*
 * Checks that battle record classes survive a trip through JSON text. AddFamily turns the
 * registration table of one root class into KindCase rows, AllKinds gathers the rows of the nine
 * families, and the first test runs each row's roundTrip closure. The remaining tests build their
 * own input: a nested action chain, texts that must read as null, and texts with members left out.
 * Reading always goes through the family root, so the "$type" in the text decides which class
 * comes back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "data/battle_records/actions/action_container_info.h"
#include "data/battle_records/actions/action_kinds.h"
#include "data/battle_records/buffs/buff_info.h"
#include "data/battle_records/colliders/collider_info.h"
#include "data/battle_records/events/event_info.h"
#include "data/battle_records/generators/generator_info.h"
#include "data/battle_records/moves/move_info.h"
#include "data/battle_records/options/option_info.h"
#include "data/json/json_writer.h"

namespace {

struct KindCase {
    std::string family;
    std::string typeReference;
    // Reads the bare type name as its family does, writes the object back and reads that again.
    std::function<bool(const std::string&, std::string&)> roundTrip;
};

// Every class of the family, read from its bare "$type", written and read again: the same class and
// the same text both times.
template <class Root>
void AddFamily(std::vector<KindCase>& cases, const std::string& family) {
    for (const auto& entry : PolyFamily<Root>::Table().Entries()) {
        // The class is captured by value as a type_index, so the closure can outlive the table
        // entry. The reference is passed in at call time, and a false result leaves the failed
        // step in why.
        cases.push_back({family, entry.TypeReference, [type = entry.Type](const std::string& reference, std::string& why) {
                             const auto first = JsonWriter<Root>::Deserialize("{\"$type\": \"" + reference + "\"}", typeid(Root), "");
                             if (!first) return why = "the bare type name does not read", false;
                             // The null check above has to come first, since typeid here evaluates
                             // the dereferenced pointer to find the dynamic class. Comparing
                             // classes catches a reader that falls back to a sibling or base.
                             if (std::type_index(typeid(*first)) != type) return why = "read as another class", false;
                             const std::string text = JsonWriter<Root>::Serialize(first.get());
                             const auto second = JsonWriter<Root>::Deserialize(text, typeid(Root), "");
                             if (!second || std::type_index(typeid(*second)) != type) return why = "written text reads as another class", false;
                             // Comparing the two texts covers members this generic code cannot
                             // name: a value lost or altered by the second read shows up as a
                             // difference.
                             if (JsonWriter<Root>::Serialize(second.get()) != text) return why = "the text changes on a second pass", false;
                             return true;
                         }});
    }
}

std::vector<KindCase> AllKinds() {
    std::vector<KindCase> cases;
    AddFamily<ActionContainerInfo>(cases, "ActionContainerInfo");
    AddFamily<ActionInfo>(cases, "ActionInfo");
    AddFamily<BuffInfo>(cases, "BuffInfo");
    AddFamily<GeneratorInfo>(cases, "GeneratorInfo");
    AddFamily<MoveInfo>(cases, "MoveInfo");
    AddFamily<ColliderInfo>(cases, "ColliderInfo");
    AddFamily<IOption>(cases, "IOption");
    AddFamily<EventTriggerInfo>(cases, "EventTriggerInfo");
    AddFamily<EventActionInfo>(cases, "EventActionInfo");
    return cases;
}

TEST(BattleRecordFamilies, EveryKindRoundTripsToTheSameClass) {
    // The loop below visits only what the tables hold, so a class that dropped out of its table
    // would go unnoticed there. The expected total of 89 is what catches it.
    const auto cases = AllKinds();
    // 4 containers, 12 actions, 11 buffs, 6 generators, 5 moves, 4 colliders, 5 options, 23 event triggers and
    // 19 event actions.
    EXPECT_EQ(cases.size(), 4u + 12u + 11u + 6u + 5u + 4u + 5u + 23u + 19u);
    for (const auto& kind : cases) {
        std::string why;
        // The call runs before the message is built, so why already holds the reason when a
        // failure is printed. EXPECT lets the remaining kinds run after one has failed.
        EXPECT_TRUE(kind.roundTrip(kind.typeReference, why)) << kind.family << " " << kind.typeReference << ": " << why;
    }
}

TEST(BattleRecordFamilies, NestedKindsComeBackAsTheirOwnClasses) {
    ChainActionContainerInfo chain;
    auto projectile = std::make_shared<CreateProjectileActionInfo>();
    // ProjectileTemplate is used without being assigned, so a new action must already own one. The
    // same holds for AreaTemplate and its BuffsToTargetWhenHit below.
    projectile->ProjectileTemplate->MoveInfo = std::make_shared<TargetFollowMoveInfo>();
    // Two flags are combined so that the text has to carry a mask rather than a single named
    // value.
    projectile->ProjectileTemplate->ImmediateDestroyType = CollisionAttribute::Wall | CollisionAttribute::Monster;
    auto generator = std::make_shared<CreateGeneratorActionInfo>();
    generator->GeneratorIds = {"gen_a", "gen_b"};
    auto area = std::make_shared<CreateAreaTimingActionInfo>();
    area->AreaTemplate->MoveInfo = std::make_shared<PointLinearMoveInfo>();
    area->AreaTemplate->BuffsToTargetWhenHit->push_back("buff_slow");
    // The order matters: the checks below expect the projectile at index 0, the generator at 1 and
    // the area at 2.
    chain.ActionInfos = {projectile, generator, area};
    chain.CoolTime = 7.5f;

    const std::string text = JsonWriter<ActionContainerInfo>::Serialize(&chain);
    const auto read = JsonWriter<ActionContainerInfo>::Deserialize(text, typeid(ActionContainerInfo), "skill");
    const auto* back = dynamic_cast<const ChainActionContainerInfo*>(read.get());
    // ASSERT stops the test here, because the lines that follow dereference the pointer. The other
    // ASSERT lines guard the element access and the nested casts in the same way.
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->ActionInfos.size(), 3u);
    const auto* projectileBack = dynamic_cast<const CreateProjectileActionInfo*>(back->ActionInfos[0].get());
    ASSERT_NE(projectileBack, nullptr);
    EXPECT_NE(dynamic_cast<const TargetFollowMoveInfo*>(projectileBack->ProjectileTemplate->MoveInfo.get()), nullptr);
    EXPECT_EQ(projectileBack->ProjectileTemplate->ImmediateDestroyType, CollisionAttribute::Wall | CollisionAttribute::Monster);
    // A reference cast throws std::bad_cast if element 1 came back as another class, so a mismatch
    // fails the test without a null check.
    EXPECT_EQ(dynamic_cast<const CreateGeneratorActionInfo&>(*back->ActionInfos[1]).GeneratorIds, generator->GeneratorIds);
    const auto* areaBack = dynamic_cast<const CreateAreaTimingActionInfo*>(back->ActionInfos[2].get());
    ASSERT_NE(areaBack, nullptr);
    EXPECT_NE(dynamic_cast<const PointLinearMoveInfo*>(areaBack->AreaTemplate->MoveInfo.get()), nullptr);
    EXPECT_EQ(*areaBack->AreaTemplate->BuffsToTargetWhenHit, std::vector<std::string>{"buff_slow"});
    EXPECT_EQ(back->CoolTime, 7.5f);
    // Writing the object read back must give the first text again, which also covers the members
    // not compared one by one above.
    EXPECT_EQ(JsonWriter<ActionContainerInfo>::Serialize(back), text);
}

TEST(BattleRecordFamilies, ATypeNameOutsideTheFamilyReadsAsAbsent) {
    struct Case {
        const char* why;
        std::string text;
    };
    // Each row spoils one thing about an otherwise plausible buff text. The wrong-kind row shows
    // that one unreadable member discards the whole object instead of leaving that member at its
    // default.
    const std::vector<Case> cases = {
        {"a class of another family", R"({"$type": "ChainActionContainerInfo, Qarvo.Game"})"},
        {"an unknown class", R"({"$type": "MeteorBuffInfo, Qarvo.Game"})"},
        {"an abstract class of the family", R"({"$type": "IntervalTimingBuffInfo, Qarvo.Game"})"},
        {"the family root", R"({"$type": "BuffInfo, Qarvo.Game"})"},
        {"another module", R"({"$type": "StatusBuffInfo, Qarvo.Core"})"},
        {"no type name", R"({"Id": "buff_x"})"},
        {"text that does not parse", R"({"$type": "StatusBuffInfo, Qarvo.Game", )"},
        {"a value of the wrong kind", R"({"$type": "StatusBuffInfo, Qarvo.Game", "Duration": "long"})"},
        {"an empty text", ""},
    };
    // The expected result is a null pointer and not an exception, so callers can test for absence.
    for (const auto& c : cases) EXPECT_EQ(JsonWriter<BuffInfo>::Deserialize(c.text, typeid(BuffInfo), "x"), nullptr) << c.why;
}

TEST(BattleRecordFamilies, MembersMissingFromTheTextKeepTheirDefaults) {
    const auto buff = JsonWriter<BuffInfo>::Deserialize(R"({"$type": "DamageBuffInfo, Qarvo.Game", "Id": "b"})", typeid(BuffInfo), "b");
    const auto* damage = dynamic_cast<const DamageBuffInfo*>(buff.get());
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->StackType, BuffStackType::Reset);
    EXPECT_TRUE(damage->ConflictBuffIds.empty());
    EXPECT_EQ(damage->DamageRate, 1.0f);
    // The default differs by class: DamageRate starts at 1.0 in DamageBuffInfo but at 0.0 here, so
    // one shared default would break one of the two checks.
    EXPECT_EQ(DotDamageBuffInfo().DamageRate, 0.0f);

    const auto action = JsonWriter<ActionInfo>::Deserialize(R"({"$type": "BuffActionInfo, Qarvo.Game"})", typeid(ActionInfo), "");
    const auto* buffAction = dynamic_cast<const BuffActionInfo*>(action.get());
    ASSERT_NE(buffAction, nullptr);
    EXPECT_EQ(buffAction->BuffActionAttribute, BuffActionAttribute::Self);
    EXPECT_TRUE(buffAction->CanMove);
    EXPECT_EQ(buffAction->AnimationType, AnimationType::Skill_01);
    EXPECT_EQ(buffAction->ActionActiveTime, 0.01f);
    // Both accessors are read from an action whose text held only its type, so they answer from
    // defaults; ActiveTime agrees with the 0.01 of ActionActiveTime.
    EXPECT_EQ(buffAction->StartTime(), 0.0f);
    EXPECT_EQ(buffAction->ActiveTime(), 0.01f);

    // From here on the objects are constructed directly, without JSON, which pins the defaults of
    // the classes themselves.
    EXPECT_TRUE(PointLinearMoveInfo().UseStartPos);
    EXPECT_EQ(NullMoveInfo().MoveType(), MoveType::None);
    EXPECT_TRUE(EventInfo().IsActive);
    EXPECT_EQ(NullEventTriggerInfo().MaxCount, -1);
    EXPECT_EQ(NullGeneratorInfo().LifeTime, 3.0f);
    EXPECT_FALSE(NullGeneratorInfo().TypeOfGenerator().has_value());
}

}  // namespace
