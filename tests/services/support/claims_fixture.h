/*
 * Gives service tests a signed-in player and a record of what the services do around their main
 * result. AnnouncementLog subscribes to the event dispatcher for as long as it lives, while
 * ClaimsTest swaps recording hooks into the shared ServiceNeighbours in SetUp and puts default
 * ones back in TearDown. The balance and counter setters change the cache first and then commit
 * the same record to the store, so that both agree before a service runs. The free functions at
 * the end total one kind of money or consumable in a reward bundle, for checks on recorded popups
 * and purchases.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "foundation/event_disp/params/reward_params.h"
#include "player/db/consume.h"
#include "player/db/document_fields.h"
#include "player/db/money.h"
#include "player/db/progress.h"
#include "player/db/time_reward.h"
#include "player/db/time_reward_type.h"
#include "player/goods/reward_info.h"
#include "player/my_info/my_info.h"
#include "services/neighbours/service_neighbours.h"
#include "services/requests/request_fixture.h"
#include "services/support/stored_documents.h"

// What the battle-result, quest, event, shop and pass services announce on the bus, in order.
class AnnouncementLog : public QARVO::EventDisp::EventSubscriber {
public:
    using EventDpType = QARVO::EventDisp::EventDpType;

    // The dispatcher is given this very object, so the destructor has to unregister it before its
    // vectors go away.
    AnnouncementLog() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~AnnouncementLog() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    // The list is built once and shared by every log. That works because no handler captures an
    // instance: the receiving log comes in as self.
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using QARVO::EventDisp::EventParamType;
        // Makes a handler for events whose parameter does not matter. The type is captured because
        // the handler is not told which event it was called for.
        static const auto plain = [](EventDpType type) {
            return [type](AnnouncementLog& self, const std::shared_ptr<EventParamType>&) { self.events.push_back(type); };
        };
        static const auto text = [](EventDpType type) {
            return [type](AnnouncementLog& self, const std::optional<std::string>& id) {
                self.events.push_back(type);
                self.texts.push_back(id.value_or("<none>"));
            };
        };
        static const QARVO::EventDisp::EventHandlerList handlers =
            QARVO::EventDisp::EventHandlerList()
                .On(EventDpType::GameResult,
                    [](AnnouncementLog& self, std::shared_ptr<QARVO::EventDisp::GameResultParam> param) {
                        // The type goes into the common list and the parameter into its own, so
                        // the n-th entry of results belongs to the n-th GameResult in events.
                        self.events.push_back(EventDpType::GameResult);
                        self.results.push_back(std::move(param));
                    })
                .On(EventDpType::OnPurchase,
                    [](AnnouncementLog& self, std::shared_ptr<QARVO::EventDisp::OnPurchaseParam> param) {
                        self.events.push_back(EventDpType::OnPurchase);
                        // Keeps only the reward bundle, shared with the announcer rather than
                        // copied, so a later change to that bundle would show here too.
                        self.purchases.push_back(param->RewardInfo);
                    })
                .On(EventDpType::OnSweepComplete, plain(EventDpType::OnSweepComplete))
                .On(EventDpType::OnResetQuest, plain(EventDpType::OnResetQuest))
                .On(EventDpType::OnRewardEvent, plain(EventDpType::OnRewardEvent))
                .On(EventDpType::OnSeasonPassPurchasePoint, plain(EventDpType::OnSeasonPassPurchasePoint))
                .On(EventDpType::OnSeasonPassReceive, plain(EventDpType::OnSeasonPassReceive))
                .On(EventDpType::OnGrowthFoundReceive, plain(EventDpType::OnGrowthFoundReceive))
                .On(EventDpType::OnMonthlyFeeReceive, plain(EventDpType::OnMonthlyFeeReceive))
                .On(EventDpType::OnCompleteMission, text(EventDpType::OnCompleteMission))
                .On(EventDpType::OnCompleteEventMission, text(EventDpType::OnCompleteEventMission));
        return handlers;
    }

    size_t Count(EventDpType type) const {
        size_t count = 0;
        for (const auto event : events) count += event == type ? 1 : 0;
        return count;
    }

    std::vector<EventDpType> events;
    // Filled by the two mission events alone, so its indexes do not match those of events. After
    // OnResetQuest and then OnCompleteMission, events holds two entries and texts one.
    std::vector<std::string> texts;
    std::vector<std::shared_ptr<QARVO::EventDisp::GameResultParam>> results;
    std::vector<std::shared_ptr<QARVO::StaticData::RewardInfo>> purchases;
};

// A signed-in player whose services' neighbours are recorded: reward popups, toasts, the network
// lock, delayed calls and analytics events, and the ranking refreshes handed to the recorder.
class ClaimsTest : public RequestTest {
protected:
    using Neighbours = QARVO::Server::Service::ServiceNeighbours;

    void SetUp() override {
        RequestTest::SetUp();
        // Comes after the base SetUp, because it writes to the player cache and commits to the
        // store.
        DailyResetAt(clock.Utc);
        // A reference to the installed hooks, so each assignment below takes effect at once. The
        // hooks capture this fixture and must not outlive it.
        auto& hooks = Neighbours::Installed();
        hooks.ShowRewardPopup = [this](std::shared_ptr<const QARVO::StaticData::RewardInfo> bundle,
                                       QARVO::Server::Service::RewardPopupStyle) { popups.push_back(std::move(bundle)); };
        hooks.PushToast = [this](CodeLocale code, const std::vector<std::string>&) { toasts.push_back(code); };
        hooks.ShowNetworkLock = [this] { ++lockShown; };
        hooks.CloseNetworkLock = [this] { ++lockClosed; };
        // The delay is dropped and the callback only kept: nothing delayed happens until a test
        // calls the entry itself.
        hooks.After = [this](float, std::function<void()> callback) { delayed.push_back(std::move(callback)); };
        hooks.LogEvent = [this](const std::string& name) { analytics.push_back(name); };
    }
    void TearDown() override {
        // Replaces the hooks that point at this fixture before the base class takes down the rest.
        Neighbours::Installed() = Neighbours{};
        RequestTest::TearDown();
    }

    // Dates the last daily ticket top-up in the cache and the store; the fixture dates it now, so a battle spends only the
    // tickets a test holds.
    void DailyResetAt(platform::DateTime utc) {
        // The enum's name serves as both the record's key and its cache key, so a second call
        // replaces the earlier date instead of adding a record.
        const std::string name = platform::EnumToString(TimeRewardType::DailyReset);
        auto record = std::make_shared<QARVO::Model::DB::TimeReward>(name, utc);
        MyInfo::TimeRewards().Set(name, record);
        auto batch = Batch();
        Manager().AddSetBatch(&batch, record);
        Commit(batch);
    }
    // Records the ranking refreshes a service hands on.
    std::function<void(RankingType)> RankingRecorder() {
        // The returned function captures this fixture, so a service that holds it must not call it
        // after the test.
        return [this](RankingType type) { rankings.push_back(type); };
    }
    template <class T>
    static T Run(const platform::Task<T>& task) {
        return cloud_test::Await(task);
    }

    // Sets a balance in the cache and the store.
    void SetMoney(MoneyType type, int64_t free) {
        auto money = MyInfo::GetMoney(type);
        money->Free = free;
        // Clears the paid part as well, so that an earlier paid amount does not remain beside the
        // new free one.
        money->Paid = 0;
        MyInfo::Monies().Set(type, money);
        auto batch = Batch();
        Manager().AddSetBatch(&batch, money);
        Commit(batch);
    }
    int64_t Balance(MoneyType type) const { return MyInfo::GetMoney(type)->Value(); }
    // Sets a counter in the cache and the store.
    void SetCounter(const std::string& key, uint64_t value, uint64_t rewarded = 0) {
        // Builds a new record instead of changing the cached one, so calling this without rewarded
        // also sets the rewarded value back to 0.
        auto counter = std::make_shared<QARVO::Model::DB::Progress>(key, value);
        counter->RewardedValue = rewarded;
        MyInfo::Progresses().Set(key, counter);
        auto batch = Batch();
        Manager().AddSetBatch(&batch, counter);
        Commit(batch);
    }
    // Reads the cache only. A missing counter and one never rewarded both give 0; StoredRewarded
    // tells them apart.
    uint64_t Rewarded(const std::string& key) const {
        const auto counter = MyInfo::Progresses().Get(key);
        return counter ? counter->RewardedValue : 0;
    }
    // Reads the store, bypassing the cache, so a test can prove that a claim was committed. No
    // document gives nullopt, not 0.
    std::optional<uint64_t> StoredRewarded(const std::string& key) {
        const auto stored = Stored(PlayerDocument("Progress", key));
        if (!stored) return std::nullopt;
        return static_cast<uint64_t>(stored->fields.at("RewardedValue").AsInteger());
    }

    AnnouncementLog announced;
    std::vector<std::shared_ptr<const QARVO::StaticData::RewardInfo>> popups;
    std::vector<CodeLocale> toasts;
    // Shown and closed are counted apart, so a test can check that every lock was released: after
    // two requests both should be 2.
    int lockShown = 0;
    int lockClosed = 0;
    std::vector<std::function<void()>> delayed;
    std::vector<std::string> analytics;
    std::vector<RankingType> rankings;
};

// The amount of a kind of money in a bundle, 0 without one.
inline int64_t MoneyIn(const QARVO::StaticData::RewardInfo* bundle, MoneyType type) {
    if (bundle == nullptr || !bundle->Monies) return 0;
    int64_t sum = 0;
    for (const auto& money : *bundle->Monies) sum += money.Type == type ? money.Value : 0;
    return sum;
}

// Counts by id in the same way as MoneyIn; a null bundle or one without a consumables list gives
// 0.
inline int32_t ConsumeIn(const QARVO::StaticData::RewardInfo* bundle, const std::string& id) {
    if (bundle == nullptr || !bundle->Consumes) return 0;
    int32_t sum = 0;
    for (const auto& consume : *bundle->Consumes) sum += consume.Id == id ? consume.Count : 0;
    return sum;
}

using service_test::CachedAll;
using service_test::StoredAll;
