#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/task_handle.h"
#include "platform/docdb/document_path.h"
#include "player/db/friend.h"
#include "player/db/friend_model.h"
#include "player/db/my_friend.h"
#include "services/social/shared_documents.h"

namespace QARVO::Server::Service {

// The public profiles of one country partition, one document per account number, and the friend
// list entries built from them. A token that does not open names no profile.
class TabulonFriend {
public:
    using Entries = std::vector<std::shared_ptr<Model::DB::FriendModel>>;

    // A nickname search lists at most this many players.
    static constexpr size_t kNicknameSearchLimit = 50;

    TabulonFriend(SharedDocuments documents, platform::CollectionPath friends) : documents_(std::move(documents)), friends_(std::move(friends)) {}

    // Overwrites the profile's document; false, writing nothing, when its token does not open.
    platform::Task<bool> SetFriend(std::shared_ptr<Model::DB::Friend> model) const;
    platform::Task<std::shared_ptr<Model::DB::Friend>> GetFriend(int64_t oidAccount) const;
    // None for a token that does not open, a missing profile or one without characters.
    platform::Task<std::shared_ptr<Model::DB::FriendModel>> GetFriendModel(std::string authOidAccount) const;
    // The linked players' entries in link order, one read at a time; unlisted ones are left out.
    platform::Task<Entries> GetFriendModels(std::vector<std::shared_ptr<Model::DB::MyFriend>> myFriends) const;
    // The players whose nickname is exactly the text, in the store's order, at most the limit.
    platform::Task<Entries> GetFriendModelsFromNickname(std::string nickName) const;

    // The list entry of a profile; none when it has no characters.
    static std::shared_ptr<Model::DB::FriendModel> EntryOf(const Model::DB::Friend& profile);

    const SharedDocuments& Documents() const { return documents_; }

private:
    SharedDocuments documents_;
    platform::CollectionPath friends_;
};

}  // namespace QARVO::Server::Service
