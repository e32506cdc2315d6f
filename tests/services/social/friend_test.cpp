/*
 * Exercises FriendService on top of the TabulonFriend store: finding players by id code or
 * nickname, adding and removing friends, and publishing one's own profile. A test typically
 * publishes profiles through the fixture, awaits service calls with Run, and compares what
 * SocialBus heard with MyInfo and the store. The bus lists grow with the announcements, so their
 * sizes tell a silent call from one that reported something. The suite is repeated for the
 * backends in AllBackends().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/cipher/aes_encryption.h"
#include "player/db/map_clear.h"
#include "player/db/my_friend.h"
#include "services/social/social_fixture.h"

namespace {

using QARVO::Server::Service::FriendService;
using QARVO::Server::Service::TabulonFriend;

class FriendTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Comes after the base set-up because FriendStore() dereferences the manager's
        // FriendColRef.
        service = std::make_unique<FriendService>(clock, FriendStore());
    }
    // Reduces a list to its account tokens in their original order, so one comparison covers both
    // content and order.
    std::vector<std::string> Tokens(const SocialBus::Entries& entries) {
        std::vector<std::string> tokens;
        for (const auto& entry : entries) tokens.push_back(entry->UserModel.AuthOidAccount);
        return tokens;
    }
    std::unique_ptr<FriendService> service;
};

TEST_P(FriendTest, BFindsAByIdCodeAndByNicknameAndAddsA) {
    Publish(8, "Aster", 500);  // A
    Publish(9, "Aster", 300);  // C shares the name
    Publish(10, "Aster", 100, false);  // has no characters: never listed

    Run(service->GetFriendModels(FriendService::IdCodeOf(Token(8))));
    ASSERT_EQ(social.searches.size(), 1u);
    // Three profiles share the nickname, but the id code leads to account 8 alone.
    EXPECT_EQ(Tokens(social.searches[0]), std::vector<std::string>{Token(8)});
    EXPECT_EQ(social.searches[0][0]->BattlePower, 500u);

    Run(service->GetFriendModels("Aster"));
    ASSERT_EQ(social.searches.size(), 2u);
    // Accounts 8 and 9 match. Account 10 has the same name but no characters, so it is left out.
    EXPECT_EQ(social.searches[1].size(), 2u);

    Run(service->GetFriendModels("Nobody"));
    ASSERT_EQ(social.searches.size(), 3u);
    EXPECT_TRUE(social.searches[2].empty());
    // Three searches, three locks shown and closed: the one that found nobody must release its
    // lock too.
    EXPECT_EQ(lockShown, 3);
    EXPECT_EQ(lockClosed, 3);

    const auto a = social.searches[0][0];
    Run(service->AddFriendModel(a));
    EXPECT_TRUE(MyInfo::MyFriend().Contains(Token(8)));
    // The stored link is named by the plain account number, while the map in MyInfo is keyed by
    // the token.
    EXPECT_TRUE(Stored(PlayerDocument("MyFriend", "8")));
    EXPECT_EQ(StoredValue("Add_Friend"), 1u);
    EXPECT_EQ(social.changed.size(), 1u);

    // Loading the list reads A's profile back through the link.
    Run(service->GetFriendModels());
    ASSERT_EQ(social.loads.size(), 1u);
    EXPECT_EQ(Tokens(social.loads[0]), std::vector<std::string>{Token(8)});
}

TEST_P(FriendTest, AddingOneselfOrAFriendTwiceChangesNothingAndRemovingCountsNothing) {
    Publish(8, "Aster", 500);
    Run(service->GetFriendModels(FriendService::IdCodeOf(Token(8))));
    const auto a = social.searches.at(0).at(0);
    Run(service->AddFriendModel(a));
    Run(service->AddFriendModel(a));
    auto self = std::make_shared<QARVO::Model::DB::FriendModel>();
    self->UserModel.AuthOidAccount = MyInfo::AuthOidAccount();
    Run(service->AddFriendModel(self));
    auto broken = std::make_shared<QARVO::Model::DB::FriendModel>();
    // This text cannot be turned into an account number, so the add must end without a link, a
    // count or an announcement.
    broken->UserModel.AuthOidAccount = "not a token";
    Run(service->AddFriendModel(broken));
    EXPECT_EQ(StoredValue("Add_Friend"), 1u);
    EXPECT_EQ(social.changed.size(), 1u);
    EXPECT_EQ(MyInfo::MyFriend().Size(), 1u);

    Run(service->DeleteFriendModel(a));
    EXPECT_FALSE(MyInfo::MyFriend().Contains(Token(8)));
    EXPECT_TRUE(MyInfo::FriendModels().empty());
    EXPECT_FALSE(Stored(PlayerDocument("MyFriend", "8")));
    // The counter tracks additions only, so removing the friend leaves it at 1.
    EXPECT_EQ(StoredValue("Add_Friend"), 1u);
    EXPECT_EQ(social.changed.size(), 2u);
    // The friend is already gone, so a second removal must not announce another change.
    Run(service->DeleteFriendModel(a));
    EXPECT_EQ(social.changed.size(), 2u);
}

TEST_P(FriendTest, ANicknameSearchListsAtMostFiftyPlayers) {
    // Publishes five players more than the limit, so a search without a cap would return a longer
    // list. Numbering from 100 keeps clear of the player's own account.
    for (int64_t account = 100; account < 100 + static_cast<int64_t>(TabulonFriend::kNicknameSearchLimit) + 5; ++account) {
        Publish(account, "Crowd", 1);
    }
    Run(service->GetFriendModels("Crowd"));
    ASSERT_EQ(social.searches.size(), 1u);
    EXPECT_EQ(social.searches[0].size(), TabulonFriend::kNicknameSearchLimit);
}

TEST_P(FriendTest, TheProfileIsPublishedOnlyWhenItChanged) {
    auto hero = std::make_shared<QARVO::Model::DB::Character>("3");
    hero->EquippedSlot = 1;
    MyInfo::Characters().Set("3", hero);
    MyInfo::EquippedCharacters().Set(1, hero);
    MyInfo::Account()->Nickname = "Bram";
    MyInfo::SetBattlePower(1234);
    const auto path = Manager().FriendColRef->Document(std::to_string(kAccount));

    Run(service->SetFriend());
    const auto first = Stored(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->fields.at("Nickname").AsString(), "Bram");
    EXPECT_EQ(first->fields.at("BattlePower").AsInteger(), 1234);
    // Alters the store behind the service's back. If the next SetFriend wrote despite an unchanged
    // profile, Bram would replace this value.
    WriteElsewhere(path, {{"Nickname", "Tampered"}});
    Run(service->SetFriend());
    EXPECT_EQ(Stored(path)->fields.at("Nickname").AsString(), "Tampered");

    MyInfo::SetBattlePower(2000);
    Run(service->SetFriend());
    EXPECT_EQ(Stored(path)->fields.at("BattlePower").AsInteger(), 2000);
    // The new battle power triggers a write that also carries the nickname, so the altered name is
    // replaced.
    EXPECT_EQ(Stored(path)->fields.at("Nickname").AsString(), "Bram");
}

TEST_P(FriendTest, TheIdCodeDropsTheTokensPaddingAndASearchPutsItBack) {
    const std::string token = Token(8);
    const std::string code = FriendService::IdCodeOf(token);
    EXPECT_FALSE(code.ends_with("="));
    EXPECT_EQ(FriendService::TokenOf(code), token);
    EXPECT_EQ(FriendService::IdCodeOf("abc"), "abc");
    // Padding is stripped from the end until none is left, so a text of nothing but padding
    // becomes empty, while "abc" above has none to lose.
    EXPECT_EQ(FriendService::IdCodeOf("===="), "");
}

TEST_P(FriendTest, AFailedReadReleasesTheLockSaysSoAndKeepsTheListsItHad) {
    Publish(8, "Aster", 500);
    // Puts the friend link straight into MyInfo, so the list can be loaded without going through
    // AddFriendModel.
    MyInfo::MyFriend().Set(Token(8), std::make_shared<QARVO::Model::DB::MyFriend>(Token(8)));
    Run(service->GetFriendModels());
    ASSERT_EQ(social.loads.size(), 1u);
    // A copy of the list, not a reference, so the last check compares against the state before the
    // failures.
    const auto loaded = MyInfo::FriendModels();
    ASSERT_EQ(loaded.size(), 1u);

    // Without the cipher no key can be read: the list, the id-code search and the name search fail.
    AESEncryption::Configure({});
    Run(service->GetFriendModels());
    Run(service->GetFriendModels("Aster"));
    EXPECT_EQ(lockShown, lockClosed) << "the network lock stayed up";
    EXPECT_EQ(messages.size(), 2u) << "a failed read went unsaid";
    // Still the one load from before: a failed read announces nothing, not even an empty list.
    EXPECT_EQ(social.loads.size(), 1u);
    EXPECT_TRUE(social.searches.empty());
    EXPECT_EQ(MyInfo::FriendModels(), loaded);
}

INSTANTIATE_TEST_SUITE_P(Backends, FriendTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
