/*
 * Connects the component names used in templates with the C++ classes of the ranking and friend
 * screens. It holds a single function that makes one registration per class and keeps no state of
 * its own.
 */
#include "lobby/screens/social/social_component_types.h"

#include "lobby/screens/social/friend/friend_popup.h"
#include "lobby/screens/social/ranking/ranking_popup.h"
#include "lobby/screens/social/ranking/ranking_views.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Lobby::Social {

// A new component class of these screens needs a line here, with the exact name its template uses.
// The names are plain strings, so the compiler does not notice when a class is renamed and its
// string is not.
void RegisterSocialComponentTypes() {
    using platform::ComponentTypes;
    // This name also has to agree with RankingPopup::Path.
    ComponentTypes::Register<Ranking::RankingPopup>("RankingPopup");
    ComponentTypes::Register<Ranking::RankingTypeTab>("RankingTypeTab");
    ComponentTypes::Register<Ranking::RankingViewTab>("RankingViewTab");
    // Some of these classes, such as this one, have empty bodies: they give a template instance a
    // class of its own to register.
    ComponentTypes::Register<Ranking::RankingViewController>("RankingViewController");
    ComponentTypes::Register<Ranking::RankingView>("RankingView");
    ComponentTypes::Register<Ranking::RankingListView>("RankingListView");
    ComponentTypes::Register<Ranking::RankingElement>("RankingElement");
    ComponentTypes::Register<Ranking::RankingCharacterView>("RankingCharacterView");
    ComponentTypes::Register<Ranking::RankingHistoryView>("RankingHistoryView");
    ComponentTypes::Register<Ranking::RankingHistoryElement>("RankingHistoryElement");
    ComponentTypes::Register<Ranking::RankingRewardView>("RankingRewardView");
    ComponentTypes::Register<Ranking::RankingRewardElement>("RankingRewardElement");
    // The friend screen follows the same pattern, with its own tabs, controller, views and rows.
    ComponentTypes::Register<Friend::FriendPopup>("FriendPopup");
    ComponentTypes::Register<Friend::FriendTypeTab>("FriendTypeTab");
    ComponentTypes::Register<Friend::FriendViewTab>("FriendViewTab");
    ComponentTypes::Register<Friend::FriendViewController>("FriendViewController");
    ComponentTypes::Register<Friend::FriendView>("FriendView");
    ComponentTypes::Register<Friend::FriendListView>("FriendListView");
    ComponentTypes::Register<Friend::FriendElement>("FriendElement");
    ComponentTypes::Register<Friend::FriendCharacterView>("FriendCharacterView");
    ComponentTypes::Register<Friend::FriendAddView>("FriendAddView");
    ComponentTypes::Register<Friend::FriendDeleteView>("FriendDeleteView");
    ComponentTypes::Register<Friend::FriendInfoElement>("FriendInfoElement");
}

}  // namespace QARVO::Lobby::Social
