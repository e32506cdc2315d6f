#pragma once

#include <cstdint>
#include <memory>

#include "player/db/user_model.h"

namespace QARVO::Model::DB {

class Ranking;

// One entry of a ranking list.
class RankingModel {
public:
    ::UserModel UserModel;
    uint64_t ChallengeRaidScore = 0;
    uint64_t ChallengeInfinityScore = 0;
    uint64_t BattlePower = 0;

    // The player's own entry: the cached own profile with the cache's worn items, and the record's
    // scores and power. Needs the cached profile, which the lobby entry builds.
    static std::shared_ptr<RankingModel> GetRankingModel(const Ranking& record);
};

}  // namespace QARVO::Model::DB
