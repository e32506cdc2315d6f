#pragma once

#include <cstdint>
#include <memory>

#include "player/db/user_model.h"

namespace QARVO::Model::DB {

class Friend;

// One entry of a friend list.
class FriendModel {
public:
    ::UserModel UserModel;
    int32_t AccountLevel = 0;
    uint64_t BattlePower = 0;
    int32_t Chapter_1 = 0;
    int32_t Chapter_2 = 0;

    // The player's own entry: the profile's figures with the worn items of the player cache.
    static std::shared_ptr<FriendModel> GetFriendModel(const Friend& profile);
};

}  // namespace QARVO::Model::DB
