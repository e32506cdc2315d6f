#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cloud/cloud_fixture.h"
#include "cloud/tabulon_batch.h"
#include "data/support/design_content.h"
#include "foundation/cipher/aes_encryption.h"
#include "foundation/time/server_time.h"
#include "platform/scene/game_loop.h"
#include "player/db/account.h"
#include "player/db/consume.h"
#include "player/db/issue_serial.h"
#include "player/db/log_and_progress.h"
#include "player/db/money.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "services/internal/event_service.h"
#include "services/quest/quest_service.h"
#include "services/support/service_bus.h"

// The design data of the request tests: the player fixture's tables with the reward, quest and
// event tables of tests/services/fixture laid over them, then those of the program's own fixture
// folder when it has one, loaded once per program as start-up does.
class ServiceDesignData {
public:
    static bool Load() {
        static const bool loaded = [] {
            static platform::GameLoop loop;
            static DesignContent content;
            content.WriteEmptyDataSets();
            const std::filesystem::path tests = std::string(QARVO_TEST_DIR) + "/../..";
            const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
            std::filesystem::copy(tests / "player/fixture/design", content.Root(), options);
            std::filesystem::copy(tests / "services/fixture", content.Root(), options);
            // A test program may lay tables of its own over both.
            const std::filesystem::path own = std::string(QARVO_TEST_DIR) + "/fixture";
            if (std::filesystem::is_directory(own)) std::filesystem::copy(own, content.Root(), options);
            return content.LoadStore(loop);
        }();
        return loaded;
    }
};

// One signed-in player (account 7, level 1) over a fresh store of each backend, with the server
// clock on 2026-06-10 12:00 UTC, inside the Festival event and outside the old one. Serial
// counters start at 41 for parts and 10 for runes.
class RequestTest : public cloud_test::CloudTest {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    static constexpr int64_t kAccount = 7;

    void SetUp() override {
        CloudTest::SetUp();
        ASSERT_TRUE(ServiceDesignData::Load());
        QARVO::Server::InternalService::QuestService::ClearTable();
        QARVO::Server::InternalService::EventService::ClearTable();
        BindAccount();
        MyInfo::SetAuthOidAccount(AESEncryption::GetAuthOidAccount(kAccount));
        auto account = std::make_shared<QARVO::Model::DB::Account>();
        account->AuthOidAccount = MyInfo::AuthOidAccount();
        account->Level = 1;
        MyInfo::SetAccount(account);
        auto serials = std::make_shared<QARVO::Model::DB::IssueSerial>(kAccount);
        serials->Equipment = 41;
        serials->Rune = 10;
        MyInfo::SetIssueSerial(serials);
        MyInfo::SetMonies({std::make_shared<QARVO::Model::DB::Money>(MoneyType::Gold, 0, 0),
                           std::make_shared<QARVO::Model::DB::Money>(MoneyType::Jewel, 0, 0),
                           std::make_shared<QARVO::Model::DB::Money>(MoneyType::Stamina, 0, 0),
                           std::make_shared<QARVO::Model::DB::Money>(MoneyType::CharacterPiece, 0, 0)});
        SetClock(platform::DateTime(2026, 6, 10, 12, 0, 0, platform::DateTimeKind::Utc));
    }

    void TearDown() override {
        QARVO::Server::InternalService::QuestService::ClearTable();
        QARVO::Server::InternalService::EventService::ClearTable();
        CloudTest::TearDown();
    }

    void SetClock(platform::DateTime utc, platform::TimeSpan offset = platform::TimeSpan::Zero) { clock.SetServerTime(utc, offset); }

    QARVO::Server::TabulonBatch Batch() { return Manager().GetBatch(); }
    void Commit(QARVO::Server::TabulonBatch& batch) { ASSERT_TRUE(cloud_test::Await(Manager().CommitBatch(&batch))); }

    // Holds `count` of the consumable in the cache and the store.
    void Hold(const std::string& id, int32_t count) {
        auto consume = std::make_shared<QARVO::Model::DB::Consume>(id, count);
        MyInfo::Consumes().Set(id, consume);
        auto batch = Batch();
        Manager().AddSetBatch(&batch, consume);
        Commit(batch);
    }
    int32_t Held(const std::string& id) const {
        const auto consume = MyInfo::Consumes().Get(id);
        return consume ? consume->Count : 0;
    }
    void SetGold(int64_t gold) { MyInfo::GetMoney(MoneyType::Gold)->Free = gold; }
    int64_t Gold() const { return MyInfo::GetMoney(MoneyType::Gold)->Value(); }

    // The stored Value of a counter; none when it has no document.
    std::optional<uint64_t> StoredValue(const std::string& key) {
        const auto stored = Stored(PlayerDocument("Progress", key));
        if (!stored) return std::nullopt;
        return static_cast<uint64_t>(stored->fields.at("Value").AsInteger());
    }
    uint64_t CachedValue(const std::string& key) {
        const auto progress = MyInfo::Progresses().Get(key);
        return progress ? progress->Value : 0;
    }

    ServerTime clock;
    ServiceBus bus;
    QARVO::Server::InternalService::LogAndProgress progress;
};
