/*
 * Maps profiles to documents named by account number and turns stored profiles into friend list
 * entries. Writes go into a batch that TabulonManager commits, while reads go through
 * SharedDocuments. A lookup by token opens it to an account number, reads the document, parses it
 * and builds the entry, and a step that finds nothing yields null. The list and nickname reads
 * leave such players out.
 */
#include "services/social/tabulon_friend.h"

#include <optional>
#include <string>
#include <utility>

#include "cloud/model_from_document.h"
#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "foundation/cipher/aes_encryption.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/query.h"
#include "player/db/document_fields.h"

namespace QARVO::Server::Service {

using Model::DB::Friend;
using Model::DB::FriendModel;

namespace {

// Another player's document that does not read as a profile is left out, like a missing one.
std::shared_ptr<Friend> ProfileOf(const platform::Document& document) {
    // Only a DocDbError means an unreadable profile; any other exception goes on to the caller.
    try {
        return ModelFromDocument<Friend>(document);
    } catch (const platform::DocDbError&) {
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<FriendModel> TabulonFriend::EntryOf(const Friend& profile) {
    if (profile.Characters.empty()) return nullptr;
    auto entry = std::make_shared<FriendModel>();
    entry->UserModel = ::UserModel(profile);
    entry->AccountLevel = profile.AccountLevel;
    entry->BattlePower = profile.BattlePower;
    entry->Chapter_1 = profile.Chapter_1;
    entry->Chapter_2 = profile.Chapter_2;
    entry->UserModel.SetEquipment(profile.EquippedEquipments, profile.EquippedRunes, profile.EquippedRelics);
    return entry;
}

platform::Task<bool> TabulonFriend::SetFriend(std::shared_ptr<Friend> model) const {
    // A missing model is treated like a token that does not open: both give -1 and stop before a
    // batch is made.
    const int64_t oid = model ? model->OidAccount() : -1;
    if (oid == -1) co_return false;
    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    // Every field of the profile is written, so the merge replaces the whole document.
    batch.QueueMerge(friends_.Document(std::to_string(oid)), Model::DB::ToDocumentFields(*model));
    platform::Task<bool> commit = tabulon.CommitBatch(&batch);
    co_return co_await commit;
}

platform::Task<std::shared_ptr<Friend>> TabulonFriend::GetFriend(int64_t oidAccount) const {
    // Account 1234 is read from the document named 1234, the same name SetFriend writes.
    platform::Task<std::optional<platform::Document>> read = documents_.Get(friends_.Document(std::to_string(oidAccount)));
    const auto document = co_await read;
    if (!document) co_return nullptr;
    co_return ProfileOf(*document);
}

platform::Task<std::shared_ptr<FriendModel>> TabulonFriend::GetFriendModel(std::string authOidAccount) const {
    const int64_t oid = AESEncryption::GetOidAccount(authOidAccount);
    // The check comes before the read, so a token that does not open costs no request.
    if (oid == -1) co_return nullptr;
    platform::Task<std::shared_ptr<Friend>> read = GetFriend(oid);
    const auto profile = co_await read;
    if (!profile) co_return nullptr;
    co_return EntryOf(*profile);
}

platform::Task<TabulonFriend::Entries> TabulonFriend::GetFriendModels(std::vector<std::shared_ptr<Model::DB::MyFriend>> myFriends) const {
    Entries entries;
    for (const auto& link : myFriends) {
        platform::Task<std::shared_ptr<FriendModel>> read = GetFriendModel(link->AuthOidAccount);
        // An exception from one read ends the whole load, whereas a player with no entry is just
        // skipped.
        if (auto entry = co_await read) entries.push_back(std::move(entry));
    }
    co_return entries;
}

platform::Task<TabulonFriend::Entries> TabulonFriend::GetFriendModelsFromNickname(std::string nickName) const {
    // The limit counts documents before the filtering below: 50 matches, 3 of them without
    // characters, give 47 entries.
    const auto query = platform::Query(friends_)
                           .Where("Nickname", platform::FilterOperator::Equal, platform::Value(nickName))
                           .Limit(kNicknameSearchLimit);
    platform::Task<std::vector<platform::Document>> read = documents_.Query(query);
    const auto documents = co_await read;
    Entries entries;
    for (const auto& document : documents) {
        const auto profile = ProfileOf(document);
        if (!profile) continue;
        if (auto entry = EntryOf(*profile)) entries.push_back(std::move(entry));
    }
    co_return entries;
}

}  // namespace QARVO::Server::Service
