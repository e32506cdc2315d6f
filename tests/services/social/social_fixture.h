/*
 * Gives the social tests a signed-in player, a way to publish other players' profiles, and a
 * record of what the services announce or show. SocialTest swaps the service hooks for ones that
 * count network locks and collect messages, and its SocialBus member stores the announced lists. A
 * test publishes profiles, awaits a service call through Run and then reads these members.
 * TearDown must empty the hooks again because they point into the fixture.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/cipher/aes_encryption.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/social_params.h"
#include "player/db/character.h"
#include "player/db/friend.h"
#include "services/neighbours/service_neighbours.h"
#include "services/requests/request_fixture.h"
#include "services/social/friend_service.h"
#include "services/social/shared_documents.h"
#include "services/social/tabulon_friend.h"

// Hears the friend and ranking lists the social services announce.
class SocialBus : public QARVO::EventDisp::EventSubscriber {
public:
    using Entries = std::vector<std::shared_ptr<QARVO::Model::DB::FriendModel>>;

    // The dispatcher is given this very object, so it has to stay in place until the destructor
    // unregisters it.
    SocialBus() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~SocialBus() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using namespace QARVO::EventDisp;
        // Built once and shared by all instances. That works because the handlers receive the
        // subscriber as self and capture nothing.
        static const EventHandlerList handlers =
            EventHandlerList()
                .On(EventDpType::OnSearchFriendModel,
                    [](SocialBus& self, std::shared_ptr<OnGetFriendModelsParam> param) { self.searches.push_back(param->FriendModels); })
                .On(EventDpType::OnGetFriendModels,
                    [](SocialBus& self, std::shared_ptr<OnGetFriendModelsParam> param) { self.loads.push_back(param->FriendModels); })
                .On(EventDpType::OnChangedFriendModel,
                    [](SocialBus& self, std::shared_ptr<OnGetFriendModelParam> param) { self.changed.push_back(param->FriendModel); })
                .On(EventDpType::OnGetRankingModels,
                    [](SocialBus& self, std::shared_ptr<OnGetRankingModelsParam> param) { self.rankings.push_back(param->RankingModels); })
                .On(EventDpType::OnGetRankingReward, [](SocialBus& self, std::shared_ptr<EventParamType>) { ++self.rewards; });
        return handlers;
    }

    // One element per announcement, so an empty inner list means a search that found nobody, while
    // no element means silence.
    std::vector<Entries> searches;
    std::vector<Entries> loads;
    std::vector<std::shared_ptr<QARVO::Model::DB::FriendModel>> changed;
    std::vector<std::vector<std::shared_ptr<QARVO::Model::DB::RankingModel>>> rankings;
    // Counts announcements, not mails: two reward mails sent together add 1.
    int rewards = 0;
};

// The signed-in player (account 7) and other players of the same partition whose public profiles
// are published into the same store.
class SocialTest : public RequestTest {
protected:
    using Friend = QARVO::Model::DB::Friend;

    void SetUp() override {
        RequestTest::SetUp();
        auto& hooks = QARVO::Server::Service::ServiceNeighbours::Installed();
        hooks.ShowNetworkLock = [this] { ++lockShown; };
        hooks.CloseNetworkLock = [this] { ++lockClosed; };
        // Keeps the text and ignores the callback that comes with it, so whatever should follow
        // the message box does not run.
        hooks.ShowMessageBox = [this](std::string message, std::function<void()>) { messages.push_back(std::move(message)); };
    }
    void TearDown() override {
        // The hooks capture this fixture, and a later call through them would reach a destroyed
        // object.
        QARVO::Server::Service::ServiceNeighbours::Installed() = {};
        RequestTest::TearDown();
    }

    // Dereferences the manager's FriendColRef, so it can be used only after the base set-up has
    // filled it.
    QARVO::Server::Service::TabulonFriend FriendStore() {
        return QARVO::Server::Service::TabulonFriend(QARVO::Server::Service::SharedDocuments(SharedPipeline()),
                                                     *Manager().FriendColRef);
    }
    static std::string Token(int64_t account) { return AESEncryption::GetAuthOidAccount(account); }
    // Publishes another player's profile; without characters it is never listed.
    void Publish(int64_t account, const std::string& nickname, uint64_t battlePower, bool withCharacters = true) {
        auto profile = std::make_shared<Friend>();
        profile->AuthOidAccount = Token(account);
        profile->Nickname = nickname;
        profile->BattlePower = battlePower;
        profile->AccountLevel = 3;
        if (withCharacters) profile->Characters.push_back(std::make_shared<QARVO::Model::DB::Character>("1"));
        ASSERT_TRUE(cloud_test::Await(FriendStore().SetFriend(profile)));
    }
    // Drops the task's result, so tests judge a call by the bus, MyInfo and the store.
    template <class T>
    static void Run(const platform::Task<T>& task) {
        cloud_test::Await(task);
    }

    SocialBus social;
    // Compared with lockClosed: unequal counts mean a call left the lock up.
    int lockShown = 0;
    int lockClosed = 0;
    std::vector<std::string> messages;
};
