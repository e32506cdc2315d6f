#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/core/presentation/battle_presentation.h"
#include "battle/support/combat_fixture.h"
#include "support/golden_log.h"

namespace {

class DuelTest : public CombatWorldTest {
protected:
    // The duel's announcements, with a line whenever the character's pace changes.
    std::string Duel(int frames) {
        CharacterEntity* character = SpawnCharacter("duelist", SpawnPosType::Zero);
        MonsterEntity* monster = SpawnMonster("grunt", SpawnPosType::OneQuarter, false);
        EXPECT_NE(character, nullptr);
        EXPECT_NE(monster, nullptr);
        if (character == nullptr || monster == nullptr) return {};
        CombatEventLog events;
        Status& pace = *Stats(*character).GetFloatStatus(StatusType::MoveSpeed);
        float shown = pace.Value();
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            if (pace.Value() != shown) {
                shown = pace.Value();
                char line[64];
                std::snprintf(line, sizeof line, " pace duelist %.3f", shown);
                events.lines.push_back(events.Frame() + line);
            }
        }
        return events.Text();
    }
};

// The character catches up with the slower monster walking ahead of it, slows to the monster's pace of 2 and, at attack speed 2,
// strikes every 0.5 s of play time: three blows of 10 end the monster's 30 hit points. The monster
// dies one frame after the last blow and leaves the battle once its death has played.
TEST_F(DuelTest, TheCharacterStrikesOncePerAttackPeriodAndTheMonsterDiesAFrameLater) {
    const std::string log = Duel(240);
    std::vector<long> strikes;
    long deathFrame = 0;
    long removeFrame = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const long frame = std::stol(line.substr(0, 4));
        if (line.find(" GotDamage ") != std::string::npos) strikes.push_back(frame);
        if (line.find(" TryActorDead ") != std::string::npos) deathFrame = frame;
        if (line.find(" ActorRemove ") != std::string::npos) removeFrame = frame;
    }
    ASSERT_EQ(strikes.size(), 3u) << log;
    // One attack period is 30 frames of 1/60 s; a strike falls on the first contact after it.
    for (size_t i = 1; i < strikes.size(); ++i) EXPECT_NEAR(strikes[i] - strikes[i - 1], 30, 1);
    EXPECT_EQ(deathFrame, strikes.back() + 1);
    EXPECT_EQ(removeFrame, deathFrame + QARVO::Play::IBattlePresentation::kDeathFrames);
    EXPECT_NE(log.find("pace duelist 2.000"), std::string::npos);
    EXPECT_NE(log.find("GotDamage grunt damage=10.000 superArmor=0 attribute=1 hp=0.000"), std::string::npos);
    EXPECT_NE(log.find("ActorRemove grunt"), std::string::npos);
    EXPECT_TRUE(cache->ActorSystem()->AllMonsters().Empty());
    test_support::ExpectGoldenLog(log, std::filesystem::path(QARVO_TEST_DIR) / "golden" / "duel.txt");
}

}  // namespace
