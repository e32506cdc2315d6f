/*
 * Checks the rules of the records behind a player's identity, along with serial counters and
 * coupon codes: what a new account derives from its key, which fields a copy or a comparison takes
 * into account, and how long a player counts as new. It also checks that text forms do not reveal
 * whole ids or tokens. The records are built in memory, but the account test writes the MyInfo
 * device id and the text-form test configures AESEncryption, both of which are shared by the whole
 * process.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/cipher/aes_encryption.h"
#include "player/db/account.h"
#include "player/db/auth.h"
#include "player/db/auth_req.h"
#include "player/db/coupon.h"
#include "player/db/issue_serial.h"
#include "player/db/my_friend.h"
#include "player/my_info/my_info.h"

namespace DB = QARVO::Model::DB;
using QARVO::Model::Service::AuthReq;

namespace {

// Ticks are units of 100 nanoseconds and the timestamp counts microseconds, hence the division by
// 10 once the epoch is subtracted. One day is 864,000,000,000 ticks, or 86,400,000,000
// microseconds.
platform::Value At(int year, int month, int day) {
    const auto time = platform::DateTime(year, month, day, 0, 0, 0, platform::DateTimeKind::Utc);
    return platform::Value(platform::Timestamp{(time.Ticks() - platform::DateTime::UnixEpoch.Ticks()) / 10});
}

TEST(Account, ANewAccountTakesTheCachedSignInIdAndTheKeysShortForm) {
    // This has to be set before the account is built, as the AuthId expected below comes from it.
    MyInfo::DeviceId() = "device-1234";
    const std::string key = "ABCDEFGHIJ.123";
    const DB::Account account(key, MyInfo::GetSimpleAuthOidAccount(key));
    // The nickname is the key without its first four characters, which here leaves the last ten.
    EXPECT_EQ(account.Nickname, "EFGHIJ.123");
    EXPECT_EQ(account.Level, 1);
    EXPECT_EQ(account.Exp, 0);
    EXPECT_EQ(account.AuthId, "device-1234");
}

// Copying is not a full clone: the session key carries over, while the expiry falls back to
// MinValue. Code that needs the expiry must read it from the original.
TEST(Account, ACopyLeavesTheSessionTimesBehind) {
    DB::Account account;
    account.SessionKey = "id@2024-05-02(10-00-00)";
    account.SessionExpiry = platform::DateTime(2024, 5, 2);
    const DB::Account copy(account);
    EXPECT_EQ(copy.SessionKey, account.SessionKey);
    EXPECT_EQ(copy.SessionExpiry, platform::DateTime::MinValue);
}

struct RequestCase {
    AuthReq left;
    AuthReq right;
    bool equal;
};

class AuthRequestEquality : public ::testing::TestWithParam<RequestCase> {};

TEST_P(AuthRequestEquality, ComparesTheTypeAndTheIdIgnoringCase) {
    EXPECT_EQ(GetParam().left.Equals(GetParam().right), GetParam().equal);
}

AuthReq Request(std::string id, AuthType type) {
    AuthReq request(std::move(id));
    request.AuthType = type;
    return request;
}

INSTANTIATE_TEST_SUITE_P(Cases, AuthRequestEquality,
                         ::testing::Values(RequestCase{Request("id1", AuthType::Android), Request("ID1", AuthType::Android), true},
                                           RequestCase{Request("id1", AuthType::Android), Request("ID1", AuthType::IOS), false},
                                           RequestCase{Request("id1", AuthType::Android), Request("id2", AuthType::Android), false}));

struct NewbieCase {
    int logonDay;
    bool isNewbee;
};

class AuthNewbie : public ::testing::TestWithParam<NewbieCase> {};

// The age runs from Created to LatestLogon, not to the current time, so the fixed dates give the
// same result whenever the test runs.
TEST_P(AuthNewbie, LastsEightDaysFromCreation) {
    DB::Auth stored;
    stored.Created = At(2024, 5, 1);
    stored.LatestLogon = At(2024, 5, GetParam().logonDay);
    const DB::Auth cached(stored);
    EXPECT_EQ(cached.IsNewbee(), GetParam().isNewbee);
}

// Creation on 1 May counts as the first day, so a logon on 8 May is still within the eight days
// and one on 9 May is not.
INSTANTIATE_TEST_SUITE_P(Days, AuthNewbie, ::testing::Values(NewbieCase{1, true}, NewbieCase{8, true}, NewbieCase{9, false}, NewbieCase{20, false}));

// ServerTimestamp is a placeholder that the server fills in on write. Until the record is read
// back there are no times to subtract, and the answer is false.
TEST(Auth, ARecordWhoseTimesAreNotReadBackIsNoNewcomer) {
    DB::Auth record;
    record.Created = platform::Value::ServerTimestamp();
    record.LatestLogon = platform::Value::ServerTimestamp();
    EXPECT_FALSE(record.IsNewbee());
}

// The two records are built from different numbers, 1001 and 2002, and still compare equal while
// their counters agree.
TEST(IssueSerial, EqualityLooksAtTheCountersOnly) {
    DB::IssueSerial mine(1001);
    DB::IssueSerial other(2002);
    mine.Rune = other.Rune = 4;
    EXPECT_TRUE(mine.Equals(other));
    other.Relic = 1;
    EXPECT_FALSE(mine.Equals(other));
}

TEST(TextForms, NeverCarryASignInIdSessionKeyOrTokenWhole) {
    // The text forms read the account number back from the token, which needs the cipher's settings;
    // these are this test's own.
    QARVO::Server::ServerSettings cipher;
    // The key and the initialisation vector are 16 characters each, the length AES needs for a
    // 128-bit key and for its block.
    cipher.AESKEY = "text-form-key-16";
    cipher.AESVAL = "text-form-iv-16b";
    cipher.EncryptOIDKey = "oidcheck";
    AESEncryption::Configure(cipher);
    const std::string signInId = "g-player-8f2d9a71c3";
    const std::string token = "Qm9ndXNUb2tlbk9mQWNjb3VudA==";
    DB::Account account;
    account.AuthId = signInId;
    account.AuthOidAccount = token;
    account.SessionKey = signInId + "@2024-05-02(10-00-00)";
    DB::Auth auth;
    auth.AuthId = signInId;
    auth.AuthOidAccount = token;
    const DB::MyFriend link(token);
    // Only the complete value is searched for, so a text form may still show a shortened part of
    // an id or token.
    for (const std::string& text : {account.GetToString(), auth.GetToString(), AuthReq(signInId).ToString(), link.GetToString()}) {
        EXPECT_EQ(text.find(signInId), std::string::npos) << text;
        EXPECT_EQ(text.find(token), std::string::npos) << text;
    }
    // The cipher settings are static state, so they are replaced with empty ones to keep later
    // tests from running on this test's values.
    AESEncryption::Configure({});
}

struct CouponCodeCase {
    const char* code;
    // A null pointer marks a code that must be refused.
    const char* documentId;
};

class CouponCode : public ::testing::TestWithParam<CouponCodeCase> {};

TEST_P(CouponCode, BecomesPartOfADocumentIdOnlyWhenItHasTheCouponShape) {
    const auto id = DB::Coupon::DocumentIdOf(GetParam().code);
    // Null is handled first because constructing a std::string from a null pointer is undefined
    // behaviour.
    if (GetParam().documentId == nullptr) {
        EXPECT_FALSE(id.has_value());
    } else {
        EXPECT_EQ(id, std::string(GetParam().documentId));
    }
}

// Letters of either case and digits pass, while an empty code, spaces, slashes and non-ASCII bytes
// do not. The last two rows fix the length limit: 33 characters are refused and 32 accepted.
INSTANTIATE_TEST_SUITE_P(Codes, CouponCode,
                         ::testing::Values(CouponCodeCase{"SPRING2024", "Coupon_SPRING2024"}, CouponCodeCase{"a1", "Coupon_a1"},
                                           CouponCodeCase{"", nullptr}, CouponCodeCase{"../Account/1", nullptr},
                                           CouponCodeCase{"SPRING 2024", nullptr}, CouponCodeCase{"spring/2024", nullptr},
                                           CouponCodeCase{"\xea\xb0\x80\xea\xb0\x80", nullptr},
                                           CouponCodeCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", nullptr},
                                           CouponCodeCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "Coupon_ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"}));

// A plain TEST can share the fixture's name because the parameterised suite is registered with its
// prefix, as Codes/CouponCode.
TEST(CouponCode, IsRefusedWithTheUnknownCouponText) { EXPECT_EQ(DB::Coupon::kUnknownCouponCode, CodeLocale::Service_UI_Coupon_NotExist); }

}  // namespace
