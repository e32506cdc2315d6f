/*
 * Turns a chosen measure into a board score and heading, and builds the player's own entry, which
 * the list and the other friend views share.
 */
#include "lobby/screens/social/friend/friend_widgets.h"

#include "player/db/friend.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::Friend {

uint64_t ScoreOf(FriendType type, const Model::DB::FriendModel& entry) {
    // Clamps negatives to 0, since a plain cast would turn -1 into the largest uint64_t and top
    // the board.
    const auto nonNegative = [](int32_t value) { return value < 0 ? uint64_t{0} : static_cast<uint64_t>(value); };
    switch (type) {
        case FriendType::BattlePower: return entry.BattlePower;
        case FriendType::AccountLevel: return nonNegative(entry.AccountLevel);
        case FriendType::Chapter_1: return nonNegative(entry.Chapter_1);
        case FriendType::Chapter_2: return nonNegative(entry.Chapter_2);
    }
    return 0;
}

std::shared_ptr<Model::DB::FriendModel> OwnFriendEntry() {
    // Without a cached profile a default one stands in, so callers still get an entry built.
    return Model::DB::FriendModel::GetFriendModel(MyInfo::Friend() ? *MyInfo::Friend() : Model::DB::Friend());
}

std::string FriendListView::HeadingKey(FriendType type) const { return "Lobby_Friend_" + platform::EnumToString(type); }

// The qualifier is needed: the member hides the free function of the same name.
uint64_t FriendListView::ScoreOf(const Model::DB::FriendModel& entry) const { return Friend::ScoreOf(type_, entry); }

FriendListView::Entry FriendListView::OwnEntry() const { return OwnFriendEntry(); }

}  // namespace QARVO::Lobby::Friend
