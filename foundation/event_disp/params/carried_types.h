#pragma once

#include <cstdint>

// The types that event records only carry by reference. They belong to the player state, design
// data, cloud and battle subsystems, which define them; they are declared here so that the records
// can name them without pulling those subsystems in.

namespace platform {
class Transform;
}

enum class ErrorCode : int32_t;

namespace QARVO::Model::DB {
class Book;
class Character;
class Consume;
class Equipment;
class Friend;
class Ranking;
class Relic;
class Rune;
class IssueSerial;
class Mail;
class MapClear;
class Money;
class MyFriend;
class Progress;
class SeasonPass;
class ShopHistory;
class GrowthFound;
class TimeReward;
class Tutorial;
class UserLog;
class GameEvent;
class RankingModel;
class FriendModel;
}  // namespace QARVO::Model::DB

namespace QARVO::StaticData {
class RewardInfo;
class MapDetailInfo;
}  // namespace QARVO::StaticData

namespace QARVO::Play::GSystem {
class ManualSystemGroup;
class ManagerCacheSystem;
class OwnerSystem;
class LoadingSystem;
}  // namespace QARVO::Play::GSystem

namespace QARVO::Play::Entities {
class ICommonEntity;
class IEntity;
}  // namespace QARVO::Play::Entities

namespace QARVO::Play::Components {
class HasOptionComponent;
}

namespace QARVO::Play::Generator {
class AbstractGenerator;
}

namespace QARVO::Play::EventAction {
class EventContext;
}

class ActorEntity;
class MonsterEntity;
class CharacterEntity;
class AreaEntity;
class ProjectileEntity;
class TrapEntity;
class MoveComponent;
class AliveComponent;
class AnimationComponent;
class IBuff;
class GameResult;
class PlayerResult;
class WaveData;
class CharacterData;
