/*
 * Checks how entities are numbered and how the sides of a battle treat each other. SerialSystem
 * hands out serials and remembers the last one registered for each core. TeamSystem answers who
 * may attack, heal or revive whom through static functions, and also keeps a table of actors for
 * each team. Each test gets a new world, so neither serials nor team members carry over.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/team_entity.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/team_system.h"
#include "platform/scene/game_loop.h"

namespace {

using QARVO::Play::GSystem::SerialSystem;
using QARVO::Play::GSystem::TeamSystem;

class SerialTeamTest : public ::testing::Test {
protected:
    platform::GameLoop loop;
    std::unique_ptr<QARVO::Play::GSystem::ManualSystemGroup> world = QARVO::Play::GSystem::Bootstrap().Create();
    // Both references point into world, which therefore has to be declared above them.
    SerialSystem& serials = world->GetSystem<SerialSystem>();
    TeamSystem& teams = world->GetSystem<TeamSystem>();
};

TEST_F(SerialTeamTest, SerialsCountUpFromOneAndEachCoreKeepsItsLastRegisteredSerial) {
    EXPECT_EQ(serials.LastIssuedSerial(), 0);
    EXPECT_EQ(serials.Issue(), 1);
    EXPECT_EQ(serials.Issue(), 2);
    struct Case {
        int32_t serial;
        int32_t core;
    };
    // The core is the serial divided by 100000000 with the remainder dropped: 199999999 gives 1
    // and 699999999 gives 6.
    for (const Case& c : std::vector<Case>{{123, 0}, {100000000, 1}, {199999999, 1}, {699999999, 6}}) {
        EXPECT_EQ(SerialSystem::GetSerialOwnerCoreId(c.serial), c.core);
        serials.MarkUsed(c.serial);
        EXPECT_EQ(serials.UsedLastSerials()[static_cast<size_t>(c.core)], c.serial);
    }
    // This serial would belong to core 7, but there are entries only for cores 0 to 6.
    EXPECT_THROW(serials.MarkUsed(700000000), std::out_of_range);
    // Init sets the last issued serial, not the next one, so 41 leads to 42. The large serials
    // registered above have no effect on what is issued.
    serials.Init(41);
    EXPECT_EQ(serials.Issue(), 42);
}

TEST_F(SerialTeamTest, SidesAttackTheOtherSideAndHealOrReviveTheirOwn) {
    struct Case {
        TeamType a;
        TeamType b;
        bool attack;
    };
    // Healing and reviving are allowed exactly where attacking is not. MonsterGorix may attack
    // Monster, so the two count as different sides despite the name.
    for (const Case& c : std::vector<Case>{{TeamType::Gorix, TeamType::Gorix, false},
                                           {TeamType::Gorix, TeamType::Monster, true},
                                           {TeamType::Monster, TeamType::Monster, false},
                                           {TeamType::MonsterGorix, TeamType::Monster, true}}) {
        EXPECT_EQ(TeamSystem::CanAttack(c.a, c.b), c.attack);
        EXPECT_EQ(TeamSystem::CanHeal(c.a, c.b), !c.attack);
        EXPECT_EQ(TeamSystem::CanRevive(c.a, c.b), !c.attack);
    }
    EXPECT_EQ(TeamSystem::GetEnemyTeam(TeamType::Gorix), TeamType::Monster);
    EXPECT_EQ(TeamSystem::GetEnemyTeam(TeamType::MonsterGorix), TeamType::Monster);
    EXPECT_EQ(TeamSystem::GetEnemyTeam(TeamType::Monster), TeamType::Gorix);
    EXPECT_EQ(TeamSystem::GetCharacterTeam(), TeamType::Gorix);
    EXPECT_EQ(TeamSystem::GetMonsterTeam(), TeamType::Monster);
}

TEST_F(SerialTeamTest, TeamsSortActorsByKindAndTheOtherSideIsAttackable) {
    ASSERT_EQ(teams.Teams().Size(), 2u);
    CharacterEntity hero;
    MonsterEntity grunt;
    BossMonsterEntity boss;
    // Serials are set before the actors join, since the team tables are searched by serial below.
    hero.Set({1, "h", 0, 1});
    grunt.Set({2, "g", 0, 1});
    boss.Set({3, "b", 0, 1});
    teams.Team(TeamType::Gorix).Add(hero);
    teams.Team(TeamType::Monster).Add(grunt);
    teams.Team(TeamType::Monster).Add(boss);
    // Refers to the team itself and not to a copy, so the removal further down is visible through
    // it.
    const TeamEntity& monsters = teams.Team(TeamType::Monster);
    // Both monsters are in the common table, but each is in just one of the tables by kind.
    EXPECT_EQ(monsters.Actors().Size(), 2u);
    EXPECT_TRUE(monsters.Monsters().Contains(2));
    EXPECT_FALSE(monsters.Monsters().Contains(3)) << "a boss is not an ordinary monster";
    EXPECT_TRUE(monsters.BossMonsters().Contains(3));
    EXPECT_TRUE(teams.Team(TeamType::Gorix).Characters().Contains(1));
    // Adding an actor that is already in the team is refused with an exception and not silently
    // ignored.
    EXPECT_THROW(teams.Team(TeamType::Monster).Add(grunt), std::invalid_argument);
    // Only two teams are created, and MonsterGorix is not one of them.
    EXPECT_THROW(teams.Team(TeamType::MonsterGorix), std::out_of_range);

    // Comparing addresses shows that the caller gets the team's own table, so later joins and
    // removals show up in it.
    EXPECT_EQ(teams.GetAttackableActors(TeamType::Gorix), &monsters.Actors());
    EXPECT_EQ(teams.GetAttackableActors(TeamType::MonsterGorix), &teams.Team(TeamType::Gorix).Actors());
    // Removal has to clear the table by kind as well as the common one; only grunt is left.
    teams.Team(TeamType::Monster).Remove(boss);
    EXPECT_FALSE(monsters.BossMonsters().Contains(3));
    EXPECT_EQ(monsters.Actors().Size(), 1u);
}

}  // namespace
