#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lobby/screens/social/loadout_view.h"
#include "lobby/screens/social/social_list.h"
#include "lobby/screens/social/social_tab.h"
#include "lobby/screens/social/social_view.h"
#include "lobby/screens/social/social_view_controller.h"
#include "platform/core/enum_reflection.h"
#include "player/db/friend_model.h"

namespace QARVO::Lobby::Friend {

// The measure the friend board is sorted by.
QARVO_ENUM(FriendType, int32_t, BattlePower = 0, AccountLevel = 1, Chapter_1 = 2, Chapter_2 = 3)
QARVO_ENUM(FriendViewType, int32_t, Friend = 0, Add = 1, Delete = 2)

// An entry's value of a measure.
uint64_t ScoreOf(FriendType type, const Model::DB::FriendModel& entry);

class FriendTypeTab : public Social::SocialTab<FriendType> {
public:
    FriendType GetFriendType() const { return Type(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareTabFields(fields, "_friendType");
    }
};

class FriendViewTab : public Social::SocialTab<FriendViewType> {
public:
    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareTabFields(fields, "_viewType");
    }
};

// A view of the friend popup; besides lists it hears single changed entries (an add or a removal).
class AbstractFriendView : public Social::AbstractSocialView<FriendType, FriendViewType, Model::DB::FriendModel> {
public:
    using AbstractSocialView::RefreshData;
    virtual void RefreshData(const std::shared_ptr<Model::DB::FriendModel>& entry) = 0;
};

class FriendElement : public Social::SocialListRow<Model::DB::FriendModel> {};

class FriendListView : public Social::SocialListView<FriendType, Model::DB::FriendModel, FriendElement> {
public:
    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareListFields(fields, "_myFriend");
    }

protected:
    std::string HeadingKey(FriendType type) const override;
    uint64_t ScoreOf(const Model::DB::FriendModel& entry) const override;
    Entry OwnEntry() const override;
};

class FriendCharacterView : public Social::LoadoutView<Model::DB::FriendModel> {};

class FriendViewController : public Social::SocialViewController<FriendType, FriendViewType, AbstractFriendView, FriendViewTab> {
public:
    FriendViewTab* FriendAddTab() const { return Tab(1); }
};

// The player's own entry of the friend lists, from the cached public profile.
std::shared_ptr<Model::DB::FriendModel> OwnFriendEntry();

}  // namespace QARVO::Lobby::Friend
