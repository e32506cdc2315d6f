/*
 * Gives cache tests a common start: a fresh context, loaded design data and a clock set to one
 * known moment. It also builds input, either a single character or the full set of log-in
 * documents. A derived fixture that overrides SetUp must call this one first, or its tests run
 * without design data and server time.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/time/server_time.h"
#include "foundation/event_disp/params/account_params.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "player/support/player_design_data.h"
#include "player/support/player_fixture.h"

// Tests of the player cache over the fixture's design data, each starting from an empty cache.
class PlayerCacheTest : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    void SetUp() override {
        // When loading fails, the ASSERT leaves SetUp and GoogleTest skips the test body, so no
        // test runs on missing rows.
        ASSERT_TRUE(PlayerDesignData::Load());
        // Nine hours after 10:00 UTC it is still 2 May, so the day is the same with or without the
        // span. The daily log test relies on this date.
        clock.SetServerTime(platform::DateTime(2024, 5, 2, 10, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan::FromHours(9));
    }

    // Stores the values unchecked, so tests can pass slots outside 1 to 3. Each call makes a new
    // object, and two calls with one id give two distinct characters.
    static std::shared_ptr<QARVO::Model::DB::Character> NewCharacter(const std::string& id, uint8_t rank, int32_t level, uint8_t slot) {
        auto character = std::make_shared<QARVO::Model::DB::Character>(id);
        character->Rank = rank;
        character->Level = level;
        character->EquippedSlot = slot;
        return character;
    }

    static QARVO::EventDisp::OnLogInCompletedParam FixtureDocuments() {
        namespace DB = QARVO::Model::DB;
        QARVO::EventDisp::OnLogInCompletedParam documents;
        documents.CharacterBooks = PlayerFixture::Load<DB::Book>("Book");
        documents.Characters = PlayerFixture::Load<DB::Character>("Character");
        documents.Consumes = PlayerFixture::Load<DB::Consume>("Consume");
        documents.Equipments = PlayerFixture::Load<DB::Equipment>("Equipment");
        // Load gives a list even where the log-in holds a single document. Calling front() needs
        // at least one row in the fixture, here and for IssueSerial.
        documents.Ranking = PlayerFixture::Load<DB::Ranking>("Ranking").front();
        documents.Relics = PlayerFixture::Load<DB::Relic>("Relic");
        documents.Runes = PlayerFixture::Load<DB::Rune>("Rune");
        documents.IssueSerial = PlayerFixture::Load<DB::IssueSerial>("IssueSerial").front();
        documents.Mails = PlayerFixture::Load<DB::Mail>("Mail");
        documents.MapClears = PlayerFixture::Load<DB::MapClear>("MapClear");
        documents.Monies = PlayerFixture::Load<DB::Money>("Money");
        documents.MyFriends = PlayerFixture::Load<DB::MyFriend>("MyFriend");
        documents.Progresses = PlayerFixture::Load<DB::Progress>("Progress");
        documents.SeasonPasses = PlayerFixture::Load<DB::SeasonPass>("SeasonPass");
        documents.ShopHistories = PlayerFixture::Load<DB::ShopHistory>("ShopHistory");
        documents.GrowthFounds = PlayerFixture::Load<DB::GrowthFound>("GrowthFound");
        documents.TimeRewards = PlayerFixture::Load<DB::TimeReward>("TimeReward");
        documents.Tutorials = PlayerFixture::Load<DB::Tutorial>("Tutorial");
        documents.UserLogs = PlayerFixture::Load<DB::UserLog>("UserLog");
        return documents;
    }

    ServerTime clock;
};
