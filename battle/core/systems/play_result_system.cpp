/*
 * Keeps the running score of a battle from calls made as damage, kills and deaths happen.
 * Per-character numbers go into _playerResults, keyed by character id, while boss damage and
 * rewards go into the shared _gameResult. A character has to be added before its damage or kills
 * count, since calls for an unknown id are ignored. Changes to boss score and rewards are sent out
 * as events at once, and the update timer separately announces the leading character.
 */
#include "battle/core/systems/play_result_system.h"

#include <cmath>
#include <vector>

#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/game_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/client_constants.h"
#include "data/static_data/map_detail_info.h"
#include "data/static_data/map_drop_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "player/drops/reward_info_drop_rolls.h"
#include "player/map_entry/map_helper.h"
#include "services/ingame/game_result.h"

namespace QARVO::Play::GSystem {
namespace {

constexpr float kTopDamageInterval = 20;

// Opens no random box: drops without a reward simulator keep their money and fixed goods only.
class NoRandomBoxes : public IRandomRewardSimulator {
public:
    // The null result stands for a box that gave nothing. The arguments are ignored, so no number
    // is drawn from the random stream here.
    std::shared_ptr<StaticData::RewardInfo> SimulateRandomReward(platform::Random& /*random*/, const StaticData::RandomRewardInfo* /*info*/,
                                                                 int32_t /*level*/, int32_t /*count*/, bool /*isRewardMerge*/) override {
        return nullptr;
    }
};

// Gives null for a null entity as well as for one of another type, so callers need a single check.
const CharacterEntity* AsCharacter(Entities::IEntity* entity) { return dynamic_cast<const CharacterEntity*>(entity); }

}  // namespace

PlayResultSystem::PlayResultSystem() : _gameResult(std::make_unique<::GameResult>()) {}
PlayResultSystem::~PlayResultSystem() = default;

void PlayResultSystem::OnCreate() {
    _actorSystem = Group().FindSystem<ActorSystem>();
    _gameSystem = Group().FindSystem<GameSystem>();
}

// The whole record is overwritten, so adding the same id again resets its damage, kills and death
// mark.
void PlayResultSystem::OnAddCharacter(const std::string& characterId, int32_t rank, int32_t level) {
    ::PlayerResult result;
    result.CharacterId = characterId;
    result.Rank = static_cast<uint8_t>(rank);
    result.Level = level;
    _playerResults.GetOrAdd(characterId) = result;
}

// Damage counts only when the attacker itself is a listed character. The boss total grows under
// the same condition, so boss damage from anyone else is not part of it.
void PlayResultSystem::OnGiveDamage(Entities::IEntity* attacker, Entities::IEntity* defender, float damage) {
    const CharacterEntity* character = AsCharacter(attacker);
    ::PlayerResult* result = character == nullptr ? nullptr : _playerResults.Find(character->Id);
    if (result == nullptr) return;
    // The fraction is dropped per hit, not from the sum: two hits of 12.7 add 12 + 12 = 24, not
    // 25.
    result->PlayerStatisticsInfo.Damage += static_cast<int64_t>(std::trunc(damage));
    if (dynamic_cast<const BossMonsterEntity*>(defender) == nullptr) return;
    _gameResult->BossDamage += static_cast<uint64_t>(damage);
    auto param = std::make_shared<EventDisp::UpdateChallengeScoreParma>();
    // The event carries the running total after this hit, not the damage of the hit.
    param->Score = _gameResult->BossDamage;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::UpdateRaidScore, param);
}

void PlayResultSystem::OnAddKillCount(ActorEntity* attacker, Entities::IEntity* defender) {
    // The defender must be a MonsterEntity. Since the boss check below comes after this one, a
    // counted boss raises both Kill and BossKill.
    if (attacker == nullptr || dynamic_cast<const MonsterEntity*>(defender) == nullptr) return;
    ::PlayerResult* result = _playerResults.Find(attacker->Id);
    if (result == nullptr) return;
    ++result->PlayerStatisticsInfo.Kill;
    if (dynamic_cast<const BossMonsterEntity*>(defender) != nullptr) ++result->PlayerStatisticsInfo.BossKill;
}

// Picks the drop table by the kind of monster, rolls it, adds the result to the battle's total and
// announces it. Without a game system or stage there are no tables, and the method ends with
// nothing gained.
void PlayResultSystem::OnMonsterDead(MonsterEntity& monster) {
    const StaticData::MapDetailInfo* stage = _gameSystem == nullptr ? nullptr : _gameSystem->MapDetailInfo();
    const StaticData::MapDropInfo* drops = stage == nullptr ? nullptr : stage->MapDropInfo();
    // Declared before rolls, which is handed a reference to it when no simulator is set, so it
    // outlives its user.
    NoRandomBoxes noBoxes;
    IRandomRewardSimulator& simulator = _rewardSimulator ? *_rewardSimulator : static_cast<IRandomRewardSimulator&>(noBoxes);
    RewardInfoDropRolls rolls(Group().RandomStream(BattleRandomStream::DropRoll), simulator);
    RewardInfoDropRolls::Bundle drop;
    const bool isBoss = monster.MonsterInfo != nullptr && monster.MonsterInfo->Type == MonsterType::Boss;
    // The boss table and the clear reward are given once per battle. A boss that dies after that
    // falls through to the ordinary table below, like any other monster.
    if (isBoss && !_gameResult->AlreadyGainClearReward) {
        // Set before anything is rolled, so the one-time reward counts as used even when the stage
        // has no drop table or stamina cannot be used.
        _gameResult->AlreadyGainClearReward = true;
        if (drops != nullptr) drop = rolls.GetDropItemReward(&drops->BossDropInfos, false);
        if (stage != nullptr && MapHelper::CanUseStamina()) {
            const StaticData::FixedRewardInfo clearReward = stage->MapClearFixedRewardInfo();
            RewardInfoDropRolls::Bundle clear = rolls.GetRewardInfo(&clearReward, true);
            // The drop is still null when the stage has no drop table, and the clear reward needs
            // an object to merge into. Merging here makes both parts arrive as one reward in one
            // event.
            if (!drop) drop = std::make_shared<StaticData::RewardInfo>();
            drop->Merge(clear.get(), true);
        }
    } else if (drops != nullptr) {
        drop = monster.Id == ClientConstant::FeverMonster_ID ? rolls.GetFeverDropItemReward(&drops->DropInfos, false)
                                                             : rolls.GetDropItemReward(&drops->DropInfos, true);
    }
    if (!drop) return;
    _gameResult->GainRewardInfo.Merge(drop.get(), true);
    // An empty bundle is merged above but not announced, so listeners hear only of drops that
    // contain something.
    if (drop->IsEmpty()) return;
    auto param = std::make_shared<EventDisp::UpdateIngameReward>();
    param->DeadMonsterEntity = &monster;
    param->DropRewardInfo = drop;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::UpdateIngameReward, param);
}

void PlayResultSystem::OnCharacterDead(const std::string& characterId) {
    // The record stays in the table after death; the mark only takes the character out of the top
    // damage choice.
    if (::PlayerResult* result = _playerResults.Find(characterId)) result->IsDead = true;
}

void PlayResultSystem::OnUseBoosterDamage(CharacterEntity& character) {
    if (::PlayerResult* result = _playerResults.Find(character.Id)) {
        // The damage so far at this use, so that the damage since the last booster is the difference.
        result->PlayerStatisticsInfo.UseBoosterDamage = result->PlayerStatisticsInfo.Damage;
    }
}

void PlayResultSystem::OnRemoveCharacter(const std::string& characterId) { _playerResults.Remove(characterId); }

void PlayResultSystem::OnUpdate(float dt) {
    _refreshTime += dt;
    if (_refreshTime < kTopDamageInterval) return;
    // Time past the interval is dropped, not carried over: at 19.9 seconds, a step of 0.3
    // announces and restarts from 0 rather than 0.2.
    _refreshTime = 0;
    AnnounceTopDamage();
}

void PlayResultSystem::AnnounceTopDamage() const {
    const ::PlayerResult* top = nullptr;
    for (const auto& [id, result] : _playerResults) {
        const int64_t damage = result.PlayerStatisticsInfo.BoosterDamage();
        // Ranking uses the damage since the last booster, so a character who has just used one and
        // dealt nothing since is passed over.
        if (result.IsDead || damage <= 0) continue;
        // The strict comparison lets the earlier entry win a tie: with 300, 500 and 500, the
        // second character is chosen.
        if (top == nullptr || damage > top->PlayerStatisticsInfo.BoosterDamage()) top = &result;
    }
    auto param = std::make_shared<EventDisp::OnUpdateCharacterTopDamageParam>();
    // An empty id tells listeners that nobody qualifies; the event is sent either way.
    param->TopDamageCharacterId = top == nullptr ? "" : top->CharacterId;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::UpdateCharacterTopDamage, param);
}

}  // namespace QARVO::Play::GSystem
