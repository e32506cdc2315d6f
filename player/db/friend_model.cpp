/*
 * Builds a list entry from a profile; SetMyEquipment has to follow the assignment of UserModel,
 * which would otherwise overwrite what it set.
 */
#include "player/db/friend_model.h"

#include "player/db/friend.h"

namespace QARVO::Model::DB {

std::shared_ptr<FriendModel> FriendModel::GetFriendModel(const Friend& profile) {
    auto model = std::make_shared<FriendModel>();
    model->UserModel = ::UserModel(profile);
    model->UserModel.SetMyEquipment();
    model->AccountLevel = profile.AccountLevel;
    model->BattlePower = profile.BattlePower;
    model->Chapter_1 = profile.Chapter_1;
    model->Chapter_2 = profile.Chapter_2;
    return model;
}

}  // namespace QARVO::Model::DB
