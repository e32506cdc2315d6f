#pragma once

#include <memory>
#include <string>

#include "platform/async/task_handle.h"
#include "player/db/friend.h"
#include "player/db/friend_model.h"
#include "services/base_service.h"
#include "services/social/tabulon_friend.h"

class ServerTime;

namespace QARVO::Server::Service {

// The player's public profile and one-way friend list: publishing the profile when it changed,
// searching players by id code or nickname, loading, adding and removing friends. Results come as
// events; each operation resolves when its read or commit has ended.
class FriendService : public BaseService {
public:
    using Entry = std::shared_ptr<Model::DB::FriendModel>;

    FriendService(const ServerTime& clock, TabulonFriend store) : clock_(clock), store_(std::move(store)) {}

    // Republishes the profile built from the player cache when it differs from the cached one.
    platform::Task<void> SetFriend();
    // The id code (a token without its padding) or else the exact nickname.
    platform::Task<void> GetFriendModels(std::string authOidAccountOrNickname);
    platform::Task<void> GetFriendModels();
    platform::Task<void> AddFriendModel(Entry friendModel);
    platform::Task<void> DeleteFriendModel(Entry friendModel);

    // The profile of the player cache as others see it.
    static std::shared_ptr<Model::DB::Friend> BuildProfile();
    // The player's id code: the token without its trailing "=" padding, which TokenOf puts back.
    static std::string IdCodeOf(const std::string& authOidAccount);
    static std::string TokenOf(const std::string& idCode);

    const TabulonFriend& Store() const { return store_; }

private:
    const ServerTime& clock_;
    TabulonFriend store_;
};

}  // namespace QARVO::Server::Service
