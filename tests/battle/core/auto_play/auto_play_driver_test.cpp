/*
 * Checks the auto-play driver against a table of made-up skill slots instead of a real battle. The
 * driver reaches the table through the slot interface: it asks which slots can be used, and the
 * table records each use and each fever mark for the tests to compare. The cases cover a request
 * to use one slot, the choice of a single slot to mark, with and without a world to draw from, and
 * the marking and clearing of all skill and ultimate slots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/auto_play/auto_play_driver.h"
#include "battle/core/world/manual_system_group.h"
#include "platform/core/enum_reflection.h"

namespace {

using QARVO::Play::GSystem::AutoPlayDriver;
using QARVO::Play::GSystem::ManualSystemGroup;
using QARVO::Play::GSystem::SkillSlotKey;

// Gives "a Skill_1" for character a and slot Skill_1. The maps below are keyed by this text, so a
// test must spell its entries the same way.
std::string Name(const SkillSlotKey& key) { return key.CharacterId + " " + platform::EnumToString(key.Slot); }

// Slots of a made-up party: which can be used, and what was used and marked.
class TableSlots : public QARVO::Play::GSystem::ISkillSlots {
public:
    std::vector<std::string> CharacterIds() const override { return ids; }
    bool CanUseSkill(const SkillSlotKey& key) const override {
        // A slot that a test does not list counts as unusable.
        const auto found = usable.find(Name(key));
        return found != usable.end() && found->second;
    }
    void UseSkill(const SkillSlotKey& key) override { used.push_back(Name(key)); }
    void SetFeverReadyMode(const SkillSlotKey& key, bool value) override { marks[Name(key)] = value; }
    std::string SlotName(const SkillSlotKey& key) const override { return Name(key); }

    // Slots whose mark was set back to false are left out, just like slots never marked. The names
    // come in map order, so sorted, whatever the order of marking.
    std::vector<std::string> Marked() const {
        std::vector<std::string> on;
        for (const auto& [name, value] : marks) {
            if (value) on.push_back(name);
        }
        return on;
    }

    std::vector<std::string> ids{"a", "b"};
    std::map<std::string, bool> usable;
    std::vector<std::string> used;
    std::map<std::string, bool> marks;
};

struct RequestCase {
    ActionType slot;
    bool usable;
    bool used;
};

class AutoSkillRequest : public testing::TestWithParam<RequestCase> {};

TEST_P(AutoSkillRequest, UsesOnlyAUsableSkillOrUltimate) {
    TableSlots slots;
    // Attack is usable in each case, so the last case shows that it is refused for its kind and
    // not for being unavailable.
    slots.usable = {{"a Attack", true}, {"a Skill_1", GetParam().usable}, {"a Skill_2", GetParam().usable}};
    AutoPlayDriver driver(slots);
    driver.OnUseAutoSkill("a", GetParam().slot);
    const std::vector<std::string> expected = GetParam().used ? std::vector<std::string>{Name({"a", GetParam().slot})} : std::vector<std::string>{};
    EXPECT_EQ(slots.used, expected) << platform::EnumToString(GetParam().slot);
}

INSTANTIATE_TEST_SUITE_P(Slots, AutoSkillRequest,
                         testing::Values(RequestCase{ActionType::Skill_1, true, true}, RequestCase{ActionType::Skill_2, true, true},
                                         RequestCase{ActionType::Skill_1, false, false}, RequestCase{ActionType::Skill_2, false, false},
                                         RequestCase{ActionType::Attack, true, false}));

TEST(FeverPrompt, GoesOnAUsableSlotSkillsBeforeUltimatesAndNowhereWhenNoneCanBeUsed) {
    TableSlots slots;
    AutoPlayDriver driver(slots);
    EXPECT_FALSE(driver.MarkFeverSkill(nullptr).has_value());
    EXPECT_TRUE(slots.Marked().empty());

    // Character a has nothing usable and b has both slots, so the driver has to pass over a and
    // then prefer Skill_1 to Skill_2.
    slots.usable = {{"b Skill_2", true}, {"b Skill_1", true}};
    const std::optional<SkillSlotKey> first = driver.MarkFeverSkill(nullptr);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(Name(*first), "b Skill_1") << "without a world the first usable slot, normal skills first";
    EXPECT_EQ(slots.Marked(), std::vector<std::string>{"b Skill_1"});
    EXPECT_TRUE(slots.used.empty()) << "marking uses nothing";
}

TEST(FeverPrompt, TheDrawFollowsTheBattleSeedAndTakesOnlyUsableSlots) {
    // Each call builds its own slots, driver and world, so the seed is the only thing that
    // differs. The 24 prompts share one world and move along its random sequence.
    auto picks = [](uint32_t seed) {
        TableSlots slots;
        slots.ids = {"a", "b", "c"};
        slots.usable = {{"a Skill_1", true}, {"b Skill_1", true}, {"c Skill_2", true}, {"b Skill_2", false}};
        AutoPlayDriver driver(slots);
        ManualSystemGroup world;
        world.SetRandom(seed);
        std::vector<std::string> names;
        for (int prompt = 0; prompt < 24; ++prompt) names.push_back(Name(driver.MarkFeverSkill(&world).value()));
        return names;
    };
    const std::vector<std::string> first = picks(5);
    EXPECT_EQ(first, picks(5));
    // With 24 draws among three usable slots, equal lists from two seeds or a slot never drawn
    // would be a rare chance; the fixed seeds make the outcome repeatable.
    EXPECT_NE(first, picks(6));
    for (const std::string& name : first) EXPECT_NE(name, "b Skill_2");
    for (const char* name : {"a Skill_1", "b Skill_1", "c Skill_2"}) {
        EXPECT_NE(std::find(first.begin(), first.end(), name), first.end()) << name << " is never drawn";
    }
}

TEST(FeverPrompt, FeverTimeMarksEverySlotAndItsEndOrAnExpiryClearsThem) {
    TableSlots slots;
    AutoPlayDriver driver(slots);
    driver.ChargeFeverMarks(true);
    // Nothing is listed as usable here, so charging marks slots whether or not they can be used;
    // Attack slots stay unmarked.
    EXPECT_EQ(slots.Marked(), (std::vector<std::string>{"a Skill_1", "a Skill_2", "b Skill_1", "b Skill_2"}));
    driver.ChargeFeverMarks(false);
    EXPECT_TRUE(slots.Marked().empty());
    slots.usable = {{"a Skill_2", true}};
    driver.MarkFeverSkill(nullptr);
    // Here the mark to remove came from a single prompt, not from fever time.
    driver.ClearFeverMarks();
    EXPECT_TRUE(slots.Marked().empty());
}

}  // namespace
