/*
 * Builds the player's own ranking entry from two sources: the profile comes from the cache, the
 * scores and power from the given record.
 */
#include "player/db/ranking_model.h"

#include "player/db/ranking.h"
#include "player/my_info/my_info.h"

namespace QARVO::Model::DB {

std::shared_ptr<RankingModel> RankingModel::GetRankingModel(const Ranking& record) {
    auto model = std::make_shared<RankingModel>();
    // Works on a copy, with a default Friend in place of a missing profile, so a null pointer is
    // not dereferenced.
    const Friend profile = MyInfo::Friend() ? *MyInfo::Friend() : Friend();
    model->UserModel = ::UserModel(profile);
    // Has to follow the assignment above, which replaces the whole UserModel and would undo it.
    model->UserModel.SetMyEquipment();
    model->ChallengeRaidScore = record.ChallengeRaidScore;
    model->ChallengeInfinityScore = record.ChallengeInfinityScore;
    model->BattlePower = record.BattlePower;
    return model;
}

}  // namespace QARVO::Model::DB
