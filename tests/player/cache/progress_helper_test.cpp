/*
 * Covers the smaller parts of the player's state: the characters marked as having a new option,
 * reward counters, attendances, tutorials, the daily log and the short account key. The marks live
 * in the preferences and are changed through ProgressHelper, while most other tests fill MyInfo
 * and read it back. The last test configures AESEncryption, whose settings outlast a single call,
 * and resets them before it checks anything.
 */
#include "foundation/cipher/aes_encryption.h"
#include "foundation/cipher/server_settings.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "player/cache/player_cache_fixture.h"
#include "player/db/progress_helper.h"

namespace DB = QARVO::Model::DB;

namespace {

class NewOptionCharacters : public PlayerCacheTest {
protected:
    void SetUp() override {
        PlayerCacheTest::SetUp();
        PlayerPrefsManager::DeleteAll();
    }
    // Reads the preference itself and not through the helper, so the tests see exactly what is
    // stored, including order and duplicates.
    static std::vector<std::string> Stored() {
        return PlayerPrefsManager::Get<std::vector<std::string>>(PlayerPrefsKey::User::CharacterBookNewOption, {});
    }
};

// The second "3" adds nothing, and the list keeps the order of first adding. Removing "9", which
// was never listed, leaves the rest alone.
TEST_F(NewOptionCharacters, AreListedOnceAndRemovedWhenSeen) {
    DB::ProgressHelper::AddNewOptionCharacter("3");
    DB::ProgressHelper::AddNewOptionCharacter("3");
    DB::ProgressHelper::AddNewOptionCharacter("7");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"3", "7"}));
    EXPECT_TRUE(DB::ProgressHelper::HasNewOptionCharacter("7"));
    DB::ProgressHelper::RemoveNewOptionCharacter("3");
    DB::ProgressHelper::RemoveNewOptionCharacter("9");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"7"}));
    EXPECT_FALSE(DB::ProgressHelper::HasNewOptionCharacter("3"));
}

// RewardedValue decides, and its own value counts as rewarded: 3 is, 4 is not, although 4 lies
// below the 5 given to the counter. An id without a cached counter answers false.
TEST_F(PlayerCacheTest, ProgressRewardsAreAskedOfTheCachedCounter) {
    auto counter = std::make_shared<DB::Progress>("Complete_Quest", 5);
    counter->RewardedValue = 3;
    MyInfo::SetProgress({counter});
    EXPECT_TRUE(DB::ProgressHelper::IsRewarded("Complete_Quest", 3));
    EXPECT_FALSE(DB::ProgressHelper::IsRewarded("Complete_Quest", 4));
    EXPECT_FALSE(DB::ProgressHelper::IsRewarded("Missing", 1));
}

TEST_F(PlayerCacheTest, AttendancesStayWhenNoListIsGiven) {
    auto attendance = std::make_shared<DB::Attendance>();
    attendance->Id = "Attendance_Spring";
    const MyInfo::Docs<DB::Attendance> list{attendance};
    MyInfo::SetAttendances(&list);
    // The list is passed by pointer so that null can mean that none was given, in which case the
    // cached entries stay.
    MyInfo::SetAttendances(nullptr);
    EXPECT_EQ(MyInfo::Attendances().Get("Attendance_Spring"), attendance);
}

// The document's id decides which enum its step names are parsed into. A name that matches no step
// is skipped without losing those after it, so InGameDesc still arrives. The second fill has to
// start the parsed lists anew, or each step would appear twice.
TEST_F(PlayerCacheTest, TutorialStepsParseByNameAndAFillAgainAddsNoDuplicates) {
    auto main = std::make_shared<DB::Tutorial>();
    main->TutorialId = "Tutorial";
    main->CompleteTutorials = {"FirstWorldDesc", "NotAStep", "InGameDesc"};
    auto sub = std::make_shared<DB::Tutorial>();
    sub->TutorialId = "SubTutorial";
    sub->CompleteTutorials = {"RiftOpen"};
    MyInfo::SetTutorial({main, sub});
    MyInfo::SetTutorial({main, sub});
    EXPECT_EQ(MyInfo::CompletedTutorials(), (std::vector<TutorialType>{TutorialType::FirstWorldDesc, TutorialType::InGameDesc}));
    EXPECT_EQ(MyInfo::CompletedSubTutorials(), (std::vector<SubTutorialType>{SubTutorialType::RiftOpen}));
    EXPECT_EQ(MyInfo::Tutorials().Size(), 2u);
}

// The clock stands at 2 May, so the log of 1 May does not match and an empty one with today's key
// takes its place. Once a log of today is in the list, that same object is used.
TEST_F(PlayerCacheTest, TodaysLogIsPickedOrANewOneMadeWithoutWriting) {
    auto yesterday = std::make_shared<DB::UserLog>(platform::DateTime(2024, 5, 1, 0, 0, 0, platform::DateTimeKind::Utc));
    MyInfo::SetUserLog({yesterday}, clock);
    ASSERT_NE(MyInfo::UserLog(), nullptr);
    EXPECT_EQ(MyInfo::UserLog()->DateKey, "2024-05-02");
    EXPECT_TRUE(MyInfo::UserLog()->Log.empty());
    auto today = std::make_shared<DB::UserLog>(platform::DateTime(2024, 5, 2, 0, 0, 0, platform::DateTimeKind::Utc));
    MyInfo::SetUserLog({yesterday, today}, clock);
    EXPECT_EQ(MyInfo::UserLog(), today);
}

// The padding goes first and the cut comes second: 14 letters lose the first four and give
// EFGHIJKLMN with or without the two signs. Keys of fewer than ten characters are kept whole.
TEST_F(PlayerCacheTest, TheShortAccountKeyIsItsLastTenCharactersBeforeThePadding) {
    EXPECT_EQ(MyInfo::GetSimpleAuthOidAccount("123456789"), "123456789");
    EXPECT_EQ(MyInfo::GetSimpleAuthOidAccount("ABCDEFGHIJKLMN"), "EFGHIJKLMN");
    EXPECT_EQ(MyInfo::GetSimpleAuthOidAccount("ABCDEFGHIJKLMN=="), "EFGHIJKLMN");
    EXPECT_EQ(MyInfo::GetSimpleAuthOidAccount("ABC="), "ABC");
    EXPECT_EQ(MyInfo::GetSimpleAuthOidAccount(""), "");
}

// With a prefix of a whole cipher block, as provisioning writes it, every token starts alike.
TEST_F(PlayerCacheTest, TwoAccountsGetDifferentShortKeysFromTheirTokens) {
    QARVO::Server::ServerSettings settings;
    settings.AESKEY = "0123456789abcdef";
    settings.AESVAL = "fedcba9876543210";
    settings.EncryptOIDKey = "Qk7pX2mV9sLr4TzA";
    AESEncryption::Configure(settings);
    const std::string first = AESEncryption::GetAuthOidAccount(1001);
    const std::string second = AESEncryption::GetAuthOidAccount(1002);
    // Resets the settings before the ASSERT below can end the test, so that the keys do not carry
    // over into other tests.
    AESEncryption::Configure({});
    // Makes sure of the premise: a short key cut from the front would be the same for both
    // accounts. One cipher block is 16 bytes, and 20 Base64 characters carry 15 of them, so these
    // must match.
    ASSERT_EQ(first.substr(0, 20), second.substr(0, 20));
    const std::string a = MyInfo::GetSimpleAuthOidAccount(first);
    const std::string b = MyInfo::GetSimpleAuthOidAccount(second);
    EXPECT_EQ(a.size(), 10u);
    EXPECT_NE(a, b);
    // Starting nine places before the last character that is not padding gives ten characters with
    // that one included.
    EXPECT_EQ(first.substr(first.find_last_not_of('=') - 9, 10), a) << "the characters just before the padding";
}

}  // namespace
