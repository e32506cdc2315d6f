/*
 * Builds the player's public profile from the MyInfo cache, publishes it through the profile
 * store, and keeps the cached friend links and entries in step with the stored links. Searches and
 * list loads hold the ServiceNeighbours lock while they wait, then either close it and send the
 * result as an event or hand the exception to ReportListReadFailure, which closes it. Adding and
 * removing change the cache first, queue the link in a batch, announce the change and then wait
 * for the commit.
 */
#include "services/social/friend_service.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "data/static_data/map_detail_info.h"
#include "data/static_data/map_group_type.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/social_params.h"
#include "platform/async/settled.h"
#include "player/db/log_and_progress.h"
#include "player/db/map_clear.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_key.h"
#include "services/neighbours/service_neighbours.h"
#include "services/social/list_read_failure.h"

namespace QARVO::Server::Service {
namespace {

using Model::DB::Friend;
using Model::DB::MyFriend;


// Takes the largest map number, not a count: clears of maps 3 and 7 in the group give 7. No clear
// in the group gives 0.
int32_t HighestCleared(::MapGroupType group) {
    int32_t highest = 0;
    for (const auto& [id, clear] : MyInfo::MapClears()) {
        const auto* info = clear->Info();
        if (info != nullptr && info->GroupType == group) highest = std::max(highest, info->MapUI.Number);
    }
    return highest;
}

template <class TGear>
void AppendWorn(std::vector<std::shared_ptr<TGear>>& list, const MyInfo::WornByCharacter<TGear>& worn, const std::string& id) {
    const auto* entry = worn.Find(id);
    if (entry == nullptr || !*entry) return;
    for (const auto& [serial, piece] : **entry) list.push_back(piece);
}

void SendList(EventDisp::EventDpType type, const TabulonFriend::Entries& entries) {
    auto param = std::make_shared<EventDisp::OnGetFriendModelsParam>();
    param->FriendModels = entries;
    EventDisp::EventDispatcher::Instance().SendMessage(type, param);
}

// Adding and removing send this same event with the entry alone, so a receiver has to look at the
// friend list to tell which happened.
void SendChanged(const FriendService::Entry& entry) {
    auto param = std::make_shared<EventDisp::OnGetFriendModelParam>();
    param->FriendModel = entry;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnChangedFriendModel, param);
}


}  // namespace

std::shared_ptr<Friend> FriendService::BuildProfile() {
    auto profile = std::make_shared<Friend>();
    profile->AuthOidAccount = MyInfo::AuthOidAccount();
    if (MyInfo::Account()) {
        profile->Nickname = MyInfo::Account()->Nickname;
        profile->AccountLevel = MyInfo::Account()->Level;
    }
    for (const auto& [slot, character] : MyInfo::EquippedCharacters()) {
        profile->Characters.push_back(character);
        AppendWorn(profile->EquippedEquipments, MyInfo::EquippedEquipmentSlots(), character->Id);
        AppendWorn(profile->EquippedRunes, MyInfo::EquippedRuneSlots(), character->Id);
        AppendWorn(profile->EquippedRelics, MyInfo::EquippedRelicSlots(), character->Id);
    }
    profile->BattlePower = MyInfo::BattlePower();
    profile->Chapter_1 = HighestCleared(::MapGroupType::Chapter_1);
    profile->Chapter_2 = HighestCleared(::MapGroupType::Chapter_2);
    return profile;
}

std::string FriendService::IdCodeOf(const std::string& authOidAccount) {
    // QUJDRA== becomes QUJDRA; empty text, or text made up only of = characters, gives an empty
    // code.
    const size_t end = authOidAccount.find_last_not_of('=');
    return end == std::string::npos ? std::string() : authOidAccount.substr(0, end + 1);
}

// Pads to the next multiple of four: six characters gain two, eight stay as they are. A token that
// still has its padding passes unchanged, so the search accepts either form.
std::string FriendService::TokenOf(const std::string& idCode) {
    std::string token = idCode;
    while (token.size() % 4 != 0) token.push_back('=');
    return token;
}

platform::Task<void> FriendService::SetFriend() {
    const auto profile = BuildProfile();
    if (profile->IsSame(MyInfo::Friend().get())) co_return;
    // The cache is set before the write is awaited, so a second call meanwhile finds the same
    // profile and does not write it again.
    MyInfo::SetFriend(profile);
    platform::Task<bool> write = store_.SetFriend(profile);
    co_await write;
}

platform::Task<void> FriendService::GetFriendModels(std::string authOidAccountOrNickname) {
    ServiceNeighbours::LockShow();
    platform::Task<Entry> byCode = store_.GetFriendModel(TokenOf(authOidAccountOrNickname));
    // Settled waits without throwing, so a failed read reaches the check below and the lock is
    // closed instead of the exception leaving the method.
    co_await platform::Settled(byCode);
    if (byCode.IsFaulted()) co_return ReportListReadFailure("friend search", byCode.Exception());
    TabulonFriend::Entries result;
    if (byCode.Result()) {
        result.push_back(byCode.Result());
    } else {
        platform::Task<TabulonFriend::Entries> byName = store_.GetFriendModelsFromNickname(authOidAccountOrNickname);
        co_await platform::Settled(byName);
        if (byName.IsFaulted()) co_return ReportListReadFailure("friend search", byName.Exception());
        result = byName.Result();
    }
    ServiceNeighbours::LockClose();
    SendList(EventDisp::EventDpType::OnSearchFriendModel, result);
}

platform::Task<void> FriendService::GetFriendModels() {
    ServiceNeighbours::LockShow();
    std::vector<std::shared_ptr<MyFriend>> links;
    // The links are copied out because the cache may change while the read is suspended.
    for (const auto& [token, link] : MyInfo::MyFriend()) links.push_back(link);
    platform::Task<TabulonFriend::Entries> read = store_.GetFriendModels(links);
    co_await platform::Settled(read);
    if (read.IsFaulted()) co_return ReportListReadFailure("friend list", read.Exception());
    MyInfo::FriendModels() = read.Result();
    ServiceNeighbours::LockClose();
    SendList(EventDisp::EventDpType::OnGetFriendModels, MyInfo::FriendModels());
}

platform::Task<void> FriendService::AddFriendModel(Entry friendModel) {
    if (!friendModel) co_return;
    const std::string token = friendModel->UserModel.AuthOidAccount;
    // Players cannot befriend themselves, and a token already linked is not added or counted
    // twice.
    if (token == MyInfo::AuthOidAccount() || MyInfo::MyFriend().Contains(token)) co_return;
    const auto link = std::make_shared<MyFriend>(token);
    // A link is filed under the friend's account number; a token that does not open has none.
    if (link->OidAccount() == -1) co_return;
    ServiceNeighbours::LockShow();
    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    InternalService::LogAndProgress progress;
    progress.AddChangeProgress(ProgressKey::Add_Friend, 1);
    MyInfo::MyFriend().Set(token, link);
    MyInfo::FriendModels().push_back(friendModel);
    tabulon.AddSetBatch(&batch, link);
    ServiceNeighbours::LockClose();
    // Execute gets the batch, so it has to run before CommitBatch for the friend link and the
    // progress to share one commit.
    progress.Execute(batch, clock_);
    SendChanged(friendModel);
    platform::Task<bool> commit = tabulon.CommitBatch(&batch);
    co_await commit;
}

platform::Task<void> FriendService::DeleteFriendModel(Entry friendModel) {
    if (!friendModel) co_return;
    const std::string token = friendModel->UserModel.AuthOidAccount;
    // This pointer keeps the link alive after its removal from the cache, since AddDelBatch still
    // needs it.
    const auto link = MyInfo::MyFriend().Get(token);
    if (!link) co_return;
    ServiceNeighbours::LockShow();
    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    MyInfo::MyFriend().Remove(token);
    // Shared pointers compare by address, so the entry goes only when friendModel is the very
    // object in the list; an equal copy would not match.
    std::erase(MyInfo::FriendModels(), friendModel);
    tabulon.AddDelBatch(&batch, link);
    ServiceNeighbours::LockClose();
    SendChanged(friendModel);
    platform::Task<bool> commit = tabulon.CommitBatch(&batch);
    co_await commit;
}

}  // namespace QARVO::Server::Service
