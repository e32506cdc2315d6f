#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/event_disp/event_record.h"
#include "foundation/event_disp/params/action_type.h"
#include "foundation/event_disp/params/carried_types.h"

// Records of the battle's course: the world, the stage, waves, score, rewards, options, cut scenes
// and the result. Battle entities, systems and components are borrowed: valid while the battle
// world that owns them lives. Design rows are owned by their tables for the whole run.
namespace QARVO::EventDisp {

class WorldInitializeParam : public EventParamType {
public:
    Play::GSystem::ManualSystemGroup* Group = nullptr;
};

class StartGameParam : public EventParamType {
public:
    const StaticData::MapDetailInfo* MapDetailInfo = nullptr;
};

class OnWaveInitializedParam : public EventParamType {
public:
    const ::WaveData* WaveData = nullptr;
    const StaticData::MapDetailInfo* MapDetailInfo = nullptr;
};

// The countdown value and the seconds left (0 while waiting for a suicide attack).
class OnUpdateWaveCountDownParam : public EventParamType {
public:
    float Time = 0;
    float RemainTime = 0;
};

// The boss damage dealt so far.
class UpdateChallengeScoreParma : public EventParamType {
public:
    uint64_t Score = 0;
};

class OnUpdateCharacterTopDamageParam : public EventParamType {
public:
    std::string TopDamageCharacterId;
};

// What a dead monster dropped.
class UpdateIngameReward : public EventParamType {
public:
    ::MonsterEntity* DeadMonsterEntity = nullptr;
    std::shared_ptr<StaticData::RewardInfo> DropRewardInfo;
};

class OnShowTriggerMessageParam : public EventParamType {
public:
    Play::EventAction::EventContext* EventContext = nullptr;
    std::string Message;
};

// An option card taken by an actor. A plain record: handlers declaring EventParamType refuse it.
class OnOptionApplied : public EventRecord {
public:
    std::string OptionId;
    Play::Components::HasOptionComponent* ActorEntity = nullptr;
};

class OnAddBossParam : public EventParamType {
public:
    ::MonsterEntity* MonsterEntity = nullptr;
};

class UseAutoSkillParam : public EventParamType {
public:
    std::string CharacterId;
    ::ActionType ActionType = ::ActionType::Attack;
};

class LoadCutSceneParam : public EventParamType {
public:
    std::string CharacterId;
    std::string EffectId;
};

class ShowCutSceneParam : public EventParamType {
public:
    const ::CharacterData* CharacterInfo = nullptr;
};

class PreloadStageEffectParam : public EventParamType {
public:
    Play::GSystem::LoadingSystem* LoadingSystem = nullptr;
};

// A battle's result. The game system fills IsClear, MapDetailInfo, GameResult, WaveLoopCount and
// PlayerResults (in the order the characters were recorded); the battle-result service adds
// PrvTotalScore, PrevRewardedStar and RewardInfo before it sends it. In tool mode those three stay
// 0, 0 and none.
class GameResultParam : public EventParamType {
public:
    bool IsClear = false;
    const StaticData::MapDetailInfo* MapDetailInfo = nullptr;
    float PrvTotalScore = 0;
    std::shared_ptr<::GameResult> GameResult;
    uint64_t WaveLoopCount = 0;
    std::vector<std::pair<std::string, std::shared_ptr<const ::PlayerResult>>> PlayerResults;
    int32_t PrevRewardedStar = 0;
    std::shared_ptr<StaticData::RewardInfo> RewardInfo;
};

}  // namespace QARVO::EventDisp
