/*
 * Checks the weekly leaderboards: how a date becomes a season number, how entries are written and
 * listed, how often a refresh may run, and how last season's places turn into reward mails. Enter
 * puts scores for a chosen account and season straight into the store, while RankingService
 * handles the player's current entry, the lists and the rewards. An entry also needs a public
 * profile, or it is dropped from the list. The fixture sets the current season to 2, which makes
 * season 1 the one to reward.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cloud/tabulon_paths.h"
#include "foundation/cipher/aes_encryption.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "player/db/progress.h"
#include "player/db/ranking.h"
#include "services/social/ranking_service.h"
#include "services/social/social_fixture.h"
#include "services/social/tabulon_ranking.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using QARVO::Model::DB::Ranking;
using QARVO::Server::Service::RankingService;
using QARVO::Server::Service::TabulonRanking;

// Seasons count from 1, so 2 is the lowest value that leaves a previous season to reward.
constexpr int32_t kSeason = 2;

class RankingTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Refresh times live in the player prefs and would outlast a test, making the next one's
        // first refresh look too early. They are cleared here and again in TearDown.
        for (const auto type : {RankingType::ChallengeRaidScore, RankingType::ChallengeInfinityScore, RankingType::BattlePower}) {
            PlayerPrefsManager::Del(PlayerPrefsKey::User::RankingRefreshTimeKey(type));
        }
        MyInfo::WeeklyRankingSeason() = kSeason;
        // A blank entry for the player, so that scores and the reward flag from an earlier test do
        // not carry over.
        MyInfo::SetRanking(std::make_shared<Ranking>());
        service = std::make_unique<RankingService>(clock, Store());
        // Only these three accounts get a profile. Tests use 11 and 12 for entries that must be
        // dropped for want of one.
        Publish(kAccount, "Bram", 0);
        Publish(8, "Aster", 0);
        Publish(9, "Cyd", 0);
    }
    void TearDown() override {
        for (const auto type : {RankingType::ChallengeRaidScore, RankingType::ChallengeInfinityScore, RankingType::BattlePower}) {
            PlayerPrefsManager::Del(PlayerPrefsKey::User::RankingRefreshTimeKey(type));
        }
        SocialTest::TearDown();
    }
    // Creates a new store object on each call, but over the shared pipeline, so the service reads
    // what Enter wrote. The manager's RankingColRef must already be set.
    TabulonRanking Store() {
        return TabulonRanking(QARVO::Server::Service::SharedDocuments(SharedPipeline()), *Manager().RankingColRef,
                              QARVO::Server::TabulonPaths::SettingsDocument(ServerType::Dev), FriendStore());
    }
    // A score of 0 keeps the account off that leaderboard. The function returns void because
    // ASSERT_TRUE needs it, and a failure there leaves Enter without ending the calling test.
    void Enter(int32_t season, int64_t account, uint64_t raid, uint64_t infinity, uint64_t power) {
        auto entry = std::make_shared<Ranking>();
        entry->AuthOidAccount = Token(account);
        entry->ChallengeRaidScore = raid;
        entry->ChallengeInfinityScore = infinity;
        entry->BattlePower = power;
        ASSERT_TRUE(cloud_test::Await(Store().SetRanking(season, entry)));
    }
    std::vector<std::string> Tokens(const TabulonRanking::Models& models) {
        std::vector<std::string> tokens;
        for (const auto& model : models) tokens.push_back(model->UserModel.AuthOidAccount);
        return tokens;
    }
    // Entries lie under Season, then the season number, then the plain account number, so account
    // 8 in season 2 is at Season/2/8.
    platform::DocumentPath EntryPath(int32_t season, int64_t account) {
        return Manager().RankingColRef->Document("Season").Collection(std::to_string(season)).Document(std::to_string(account));
    }
    std::unique_ptr<RankingService> service;
};

TEST(SeasonNumber, CountsWeeksFromTheFirstMondayOnOrAfterTheStart) {
    // The first Monday after this Wednesday is 8 January, where the counting starts. The 15th is
    // seven days on, giving season 2, and the 22nd gives 3. One minute before the 15th is still
    // season 1, and so is the 5th, which falls before that Monday.
    const DateTime wednesday(2024, 1, 3, 0, 0, 0, DateTimeKind::Utc);
    struct Case {
        DateTime target;
        int32_t season;
    };
    const std::vector<Case> cases = {
        {DateTime(2024, 1, 15, 0, 0, 0, DateTimeKind::Utc), 2},   {DateTime(2024, 1, 14, 23, 59, 0, DateTimeKind::Utc), 1},
        {DateTime(2024, 1, 5, 0, 0, 0, DateTimeKind::Utc), 1},    {DateTime(2024, 1, 8, 0, 0, 0, DateTimeKind::Utc), 1},
        {DateTime(2024, 1, 22, 0, 0, 0, DateTimeKind::Utc), 3},
    };
    for (const auto& c : cases) EXPECT_EQ(TabulonRanking::SeasonOf(wednesday, c.target), c.season) << c.target.ToString();
    // The minimum date-time is a Monday: its weeks count from it.
    EXPECT_EQ(TabulonRanking::SeasonOf(DateTime::MinValue, DateTime::MinValue.AddDays(7)), 2);
}

TEST_P(RankingTest, TheSeasonComesFromTheSettingsStartDate) {
    const auto settings = QARVO::Server::TabulonPaths::SettingsDocument(ServerType::Dev);
    // Starts from the stored settings so that the write changes StartDate and keeps the other
    // fields.
    auto fields = Stored(settings)->fields;
    fields["StartDate"] = QARVO::Model::DB::ToDocumentValue(DateTime(2024, 1, 3, 0, 0, 0, DateTimeKind::Utc));
    WriteElsewhere(settings, fields);
    const auto season = Store().GetSeasonNumber(DateTime(2024, 1, 15, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(cloud_test::Await(season), 2);
}

TEST_P(RankingTest, ThreeAccountsComeBackInOrderAndEmptyOnesAreDropped) {
    Enter(kSeason, 8, 0, 0, 500);
    Enter(kSeason, 9, 0, 0, 300);
    Enter(kSeason, 11, 0, 0, 900);  // no public profile
    // Places the player between 500 and 300. Account 11 would lead with 900 but has no profile, so
    // the expected order is 8, the player, 9.
    MyInfo::SetBattlePower(400);
    Run(service->SetRanking(RankingType::BattlePower));
    // SetRanking also reloads the list into MyInfo, which is why it can be found here without a
    // separate read.
    const auto* list = MyInfo::RankingModels().Find(RankingType::BattlePower);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Tokens(*list), (std::vector<std::string>{Token(8), Token(kAccount), Token(9)}));
    EXPECT_EQ(Stored(EntryPath(kSeason, kAccount))->fields.at("BattlePower").AsInteger(), 400);

    // Nobody has a raid score: the list is empty rather than padded.
    Run(service->GetRankingModels(RankingType::ChallengeRaidScore));
    ASSERT_EQ(social.rankings.size(), 1u);
    EXPECT_TRUE(social.rankings[0].empty());
    // Only GetRankingModels raised the lock and announced a list; the SetRanking before it did
    // neither.
    EXPECT_EQ(lockShown, 1);
    EXPECT_EQ(lockClosed, 1);
}

TEST_P(RankingTest, AnUnchangedEntryIsNotWrittenAgain) {
    MyInfo::SetBattlePower(400);
    Run(service->SetRanking(RankingType::BattlePower));
    // Plants a value the service did not write. It survives the second SetRanking only if the
    // unchanged 400 is not sent again.
    WriteElsewhere(EntryPath(kSeason, kAccount), {{"AuthOidAccount", Token(kAccount)}, {"BattlePower", 1}});
    Run(service->SetRanking(RankingType::BattlePower));
    EXPECT_EQ(Stored(EntryPath(kSeason, kAccount))->fields.at("BattlePower").AsInteger(), 1);
}

TEST_P(RankingTest, ARefreshWaitsTenMinutesPerLeaderboard) {
    const auto refresh = [&](RankingType type) {
        const auto task = service->RefreshRanking(type);
        return cloud_test::Await(task);
    };
    EXPECT_TRUE(refresh(RankingType::BattlePower));
    SetClock(clock.Utc.AddMinutes(9));
    EXPECT_FALSE(refresh(RankingType::BattlePower));
    // The wait is kept per leaderboard, so the refusal for battle power does not hold back the
    // raid score.
    EXPECT_TRUE(refresh(RankingType::ChallengeRaidScore));
    // Now 10 minutes and 1 second after the first refresh, but only 1:01 after the refused one, so
    // a refusal must not restart the wait.
    SetClock(clock.Utc.AddMinutes(1).AddSeconds(1));
    EXPECT_TRUE(refresh(RankingType::BattlePower));
}

TEST_P(RankingTest, LastSeasonsTopTenGetTheirMailsExactlyOnce) {
    const int32_t last = kSeason - 1;
    // By raid score the order is 900, 800, 700, which puts the player second. By battle power it
    // is 800, 300, 100 once account 12 is dropped, which puts the player third. The infinity board
    // has only account 12's 50, so it yields no mail.
    Enter(last, 8, 900, 0, 800);
    Enter(last, kAccount, 800, 0, 100);
    Enter(last, 9, 700, 0, 300);
    Enter(last, 12, 0, 50, 200);  // no profile: dropped, so the player is third by battle power
    // Differs from last season's 100, so the check on the flagged entry can tell the current power
    // from the old one.
    MyInfo::SetBattlePower(50);

    // A second start while the first is in flight does nothing.
    const auto first = service->RewardLastSeason();
    const auto second = service->RewardLastSeason();
    Run(first);
    Run(second);
    std::set<std::string> titles;
    for (const auto& [serial, mail] : MyInfo::Mails()) {
        titles.insert(mail->Title);
        EXPECT_TRUE(Stored(PlayerDocument("Mail", serial))) << serial;
        EXPECT_FALSE(mail->Received);
        // The reward id is kept encrypted in the mail, so it is decrypted before its ending, made
        // of leaderboard and place, is compared.
        const std::string plain = AESEncryption::Decrypt(mail->RewardId);
        EXPECT_TRUE(plain.ends_with(".Ranking_ChallengeRaidScore_2") || plain.ends_with(".Ranking_BattlePower_3")) << plain;
    }
    EXPECT_EQ(titles, (std::set<std::string>{"Lobby_Mail_Ranking_ChallengeRaidScore_2_Reward.1", "Lobby_Mail_Ranking_BattlePower_3_Reward.1"}));
    // Two mails but one announcement, and the second start added none.
    EXPECT_EQ(social.rewards, 1);
    // The flag is written to the player's entry for the current season, not to the season being
    // rewarded.
    const auto flagged = Stored(EntryPath(kSeason, kAccount));
    ASSERT_TRUE(flagged);
    EXPECT_TRUE(flagged->fields.at("CheckLastSeasonReward").AsBool());
    EXPECT_EQ(flagged->fields.at("BattlePower").AsInteger(), 50);

    // The first run has finished by now, so it is the flag that stops this one from sending the
    // mails again.
    Run(service->RewardLastSeason());
    EXPECT_EQ(MyInfo::Mails().Size(), 2u);
    EXPECT_EQ(social.rewards, 1);
}

TEST_P(RankingTest, OutsideEveryTopTenTheFlagIsStillWritten) {
    Enter(kSeason - 1, 8, 900, 0, 800);
    // The player has no entry in last season at all. The flag is still set, both in the store and
    // in MyInfo, so the check counts as done.
    Run(service->RewardLastSeason());
    EXPECT_TRUE(MyInfo::Mails().Empty());
    EXPECT_EQ(social.rewards, 0);
    EXPECT_TRUE(Stored(EntryPath(kSeason, kAccount))->fields.at("CheckLastSeasonReward").AsBool());
    EXPECT_TRUE(MyInfo::Ranking()->CheckLastSeasonReward);
}

TEST_P(RankingTest, RewardMailSerialsOfOneMillisecondStayApart) {
    const DateTime at(2026, 6, 10, 12, 0, 0, DateTimeKind::Utc);
    // The arguments are place 2 and season 5. The serial joins the time to the millisecond, the
    // leaderboard and the place; without the leaderboard these two mails would have the same
    // serial and so the same document name.
    const auto raid = RankingService::RewardMail(RankingType::ChallengeRaidScore, 2, 5, at);
    const auto power = RankingService::RewardMail(RankingType::BattlePower, 2, 5, at);
    EXPECT_EQ(raid->Serial, "2026.06.10.12.00.00.000.ChallengeRaidScore.2");
    EXPECT_NE(raid->Serial, power->Serial);
    EXPECT_EQ(power->Title, "Lobby_Mail_Ranking_BattlePower_2_Reward.5");
}

TEST_P(RankingTest, AFailedListReadReleasesTheLockSaysSoAndKeepsTheListsItHad) {
    Enter(kSeason, 8, 0, 0, 800);
    // Gives last season different content, so the two lists, which MyInfo keeps apart, are both
    // filled before the failure.
    Enter(kSeason - 1, 8, 0, 0, 700);
    Run(service->GetRankingModels(RankingType::BattlePower));
    Run(service->GetLastRankingModels(RankingType::BattlePower));
    ASSERT_EQ(social.rankings.size(), 2u);
    const auto current = MyInfo::RankingModels().Get(RankingType::BattlePower);
    const auto last = MyInfo::LastSeasonRankingModels().Get(RankingType::BattlePower);

    // Without the cipher no entry's key can be read.
    AESEncryption::Configure({});
    Run(service->GetRankingModels(RankingType::BattlePower));
    Run(service->GetLastRankingModels(RankingType::BattlePower));
    EXPECT_EQ(lockShown, lockClosed) << "the network lock stayed up";
    EXPECT_EQ(messages.size(), 2u) << "a failed read went unsaid";
    // The count stays at the two good reads, so listeners are not handed an empty list when a read
    // fails.
    EXPECT_EQ(social.rankings.size(), 2u);
    EXPECT_EQ(MyInfo::RankingModels().Get(RankingType::BattlePower), current);
    EXPECT_EQ(MyInfo::LastSeasonRankingModels().Get(RankingType::BattlePower), last);
}

// SeasonNumber is a plain TEST that touches no store, so it runs once and is not part of this.
INSTANTIATE_TEST_SUITE_P(Backends, RankingTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
