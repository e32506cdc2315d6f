#include "foundation/cipher/aes_encryption.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace {

using QARVO::Server::ServerSettings;

// Keys of this test only: the game's values live in the settings document.
const std::string kKey16 = "0123456789abcdef";
const std::string kKey24 = "0123456789abcdefghijklmn";
const std::string kKey32 = "abcdefghijklmnopqrstuvwxyz012345";
const std::string kIv = "fedcba9876543210";
const std::string kPrefix = "QV";

ServerSettings TestSettings(std::optional<std::string> key = kKey16) {
    ServerSettings settings;
    settings.AESKEY = std::move(key);
    settings.AESVAL = kIv;
    settings.EncryptOIDKey = kPrefix;
    settings.EncryptMailKey = "QM";
    return settings;
}

class AESEncryptionTest : public testing::Test {
protected:
    void SetUp() override { AESEncryption::Configure(TestSettings()); }
    void TearDown() override { AESEncryption::Configure({}); }
};

struct KnownAnswerCase {
    std::string key;
    std::string plainText;
    std::string encrypted;
};

void PrintTo(const KnownAnswerCase& c, std::ostream* out) { *out << c.key.size() << "-byte key, \"" << c.plainText << "\""; }

class AESEncryptionKnownAnswerTest : public AESEncryptionTest, public testing::WithParamInterface<KnownAnswerCase> {};

TEST_P(AESEncryptionKnownAnswerTest, EnciphersToTheStandardCbcTextAndBack) {
    const auto& param = GetParam();
    AESEncryption::Configure(TestSettings(param.key));
    EXPECT_EQ(AESEncryption::Encrypt(param.plainText), param.encrypted);
    EXPECT_EQ(AESEncryption::Decrypt(param.encrypted), param.plainText);
}

// Expected texts made with `openssl enc -aes-{128,256}-cbc -base64` under the same key and vector.
INSTANTIATE_TEST_SUITE_P(Texts, AESEncryptionKnownAnswerTest,
                         testing::Values(KnownAnswerCase{kKey16, "", "PEks7dlUzDg/PT7pPnKEhA=="},
                                         KnownAnswerCase{kKey16, "QV.42", "UyjYJ5DvI+KnyvPsyXgpDA=="},
                                         KnownAnswerCase{kKey32, "sixteen byte txt",
                                                         "ATdZlGdDS3CricWoMJ9EGa41e1z9KE7MQRClEQSWYO0="}));

TEST_F(AESEncryptionTest, CipherTextGrowsByWholeBlocks) {
    EXPECT_EQ(AESEncryption::Encrypt("").size(), 24u);
    EXPECT_EQ(AESEncryption::Encrypt(std::string(15, 'a')).size(), 24u);
    EXPECT_EQ(AESEncryption::Encrypt(std::string(16, 'a')).size(), 44u);
    EXPECT_EQ(AESEncryption::Decrypt(AESEncryption::Encrypt("한국어 텍스트")), "한국어 텍스트");
}

TEST_F(AESEncryptionTest, UnreadableTextsDecryptToTheEmptyText) {
    for (const std::string text : {"", "not base64!", "QUJD", "UyjYJ5DvI+KnyvPsyXgp", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_EQ(AESEncryption::Decrypt(text), "") << text;
    }
}

class AESEncryptionRoundTripTest : public AESEncryptionTest,
                                   public testing::WithParamInterface<std::tuple<std::string, int64_t>> {};

TEST_P(AESEncryptionRoundTripTest, AnAccountNumberReadsBackFromItsToken) {
    const auto& [key, number] = GetParam();
    AESEncryption::Configure(TestSettings(key));
    EXPECT_EQ(AESEncryption::GetOidAccount(AESEncryption::GetAuthOidAccount(number)), number);
}

INSTANTIATE_TEST_SUITE_P(KeysAndNumbers, AESEncryptionRoundTripTest,
                         testing::Combine(testing::Values(kKey16, kKey24, kKey32),
                                          testing::Values(int64_t{0}, int64_t{1}, int64_t{10000042},
                                                          std::numeric_limits<int64_t>::max())));

class AESEncryptionBadTokenTest : public AESEncryptionTest, public testing::WithParamInterface<std::string> {};

TEST_P(AESEncryptionBadTokenTest, ATokenOfAnotherShapeReadsAsMinusOne) {
    EXPECT_EQ(AESEncryption::GetOidAccount(AESEncryption::Encrypt(GetParam())), -1) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(PlainTexts, AESEncryptionBadTokenTest,
                         testing::Values("QX.42", "qv.42", ".42", "QV42", "QV.4.2", "QV.42.", "QV.", "QV.abc",
                                         "QV.+-42", "QV.- 42", "QV.4 2", "QV. ", "QV.4e2", "QV.٤٢",
                                         "QV.9223372036854775808", ""));

struct NumberPieceCase {
    std::string plainText;
    int64_t number;
};

class AESEncryptionNumberPieceTest : public AESEncryptionTest, public testing::WithParamInterface<NumberPieceCase> {};

TEST_P(AESEncryptionNumberPieceTest, TheNumberReadsAsTheClassLibraryParsesIt) {
    EXPECT_EQ(AESEncryption::GetOidAccount(AESEncryption::Encrypt(GetParam().plainText)), GetParam().number)
        << GetParam().plainText;
}

INSTANTIATE_TEST_SUITE_P(PlainTexts, AESEncryptionNumberPieceTest,
                         testing::Values(NumberPieceCase{"QV.-42", -42}, NumberPieceCase{"QV.+42", 42},
                                         NumberPieceCase{"QV. 42 ", 42}, NumberPieceCase{"QV.\t42\r\n", 42},
                                         NumberPieceCase{"QV.0042", 42}, NumberPieceCase{"QV.-0", 0},
                                         NumberPieceCase{"QV.-9223372036854775808", std::numeric_limits<int64_t>::min()}));

TEST_F(AESEncryptionTest, AnUnreadableTokenReadsAsMinusOne) {
    for (const std::string token : {"", "%%%", "QUJD", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_EQ(AESEncryption::GetOidAccount(token), -1) << token;
    }
}

TEST_F(AESEncryptionTest, ATokenMadeUnderAnotherKeyReadsAsMinusOne) {
    const std::string token = AESEncryption::GetAuthOidAccount(77);
    AESEncryption::Configure(TestSettings(kKey32));
    EXPECT_EQ(AESEncryption::GetOidAccount(token), -1);
}

struct BadConfigurationCase {
    std::string name;
    ServerSettings settings;
};

void PrintTo(const BadConfigurationCase& c, std::ostream* out) { *out << c.name; }

ServerSettings With(void (*change)(ServerSettings&)) {
    ServerSettings settings = TestSettings();
    change(settings);
    return settings;
}

std::vector<BadConfigurationCase> BadCipherConfigurations() {
    return {
        {"no settings", ServerSettings{}},
        {"no key", With([](ServerSettings& s) { s.AESKEY.reset(); })},
        {"short key", With([](ServerSettings& s) { s.AESKEY = "0123456789abcde"; })},
        {"key between sizes", With([](ServerSettings& s) { s.AESKEY = "0123456789abcdefg"; })},
        {"no vector", With([](ServerSettings& s) { s.AESVAL.reset(); })},
        {"long vector", With([](ServerSettings& s) { s.AESVAL = "fedcba98765432100"; })},
    };
}

class AESEncryptionBadConfigurationTest : public AESEncryptionTest,
                                          public testing::WithParamInterface<BadConfigurationCase> {};

TEST_P(AESEncryptionBadConfigurationTest, EveryUseOfTheCipherReportsTheConfiguration) {
    const std::string token = AESEncryption::GetAuthOidAccount(5);
    AESEncryption::Configure(GetParam().settings);
    EXPECT_THROW(AESEncryption::Encrypt("text"), CipherConfigurationError);
    EXPECT_THROW(AESEncryption::Decrypt(token), CipherConfigurationError);
    EXPECT_THROW(AESEncryption::GetAuthOidAccount(5), CipherConfigurationError);
    EXPECT_THROW(AESEncryption::GetOidAccount(token), CipherConfigurationError) << "-1 would pass for an unknown account";
    EXPECT_THROW(AESEncryption::GetOidAccount("not a token"), CipherConfigurationError);
}

INSTANTIATE_TEST_SUITE_P(Settings, AESEncryptionBadConfigurationTest, testing::ValuesIn(BadCipherConfigurations()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) c = c == ' ' ? '_' : c;
                             return name;
                         });

TEST_F(AESEncryptionTest, AMissingOrDottedPrefixMakesNoTokens) {
    const std::string token = AESEncryption::GetAuthOidAccount(5);
    for (std::optional<std::string> prefix : {std::optional<std::string>{}, std::optional<std::string>{"Q.V"}}) {
        ServerSettings settings = TestSettings();
        settings.EncryptOIDKey = prefix;
        AESEncryption::Configure(settings);
        EXPECT_THROW(AESEncryption::GetAuthOidAccount(5), CipherConfigurationError);
        EXPECT_EQ(AESEncryption::GetOidAccount(token), -1);
        EXPECT_EQ(AESEncryption::Decrypt(AESEncryption::Encrypt("still enciphers")), "still enciphers");
    }
}

TEST_F(AESEncryptionTest, AnEmptyTokenReadsAsMinusOneWithoutTouchingTheCipher) {
    AESEncryption::Configure({});
    platform::ScopedLogCapture log;
    EXPECT_EQ(AESEncryption::GetOidAccount(""), -1);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AESEncryptionTest, NeitherTheKeyNorTheVectorIsEverLogged) {
    ServerSettings settings = TestSettings("0123456789abcdeX");
    settings.AESVAL = "short-vector-zz";
    AESEncryption::Configure(settings);
    platform::ScopedLogCapture log;
    for (const auto& use : {std::function<void()>([] { AESEncryption::Encrypt("x"); }),
                            std::function<void()>([] { AESEncryption::GetOidAccount("UyjYJ5DvI+KnyvPsyXgpDA=="); })}) {
        try {
            use();
            ADD_FAILURE() << "a bad vector was used";
        } catch (const CipherConfigurationError& error) {
            EXPECT_EQ(std::string(error.what()).find("0123456789"), std::string::npos);
            EXPECT_EQ(std::string(error.what()).find("short-vector"), std::string::npos);
        }
    }
    EXPECT_FALSE(log.Contains("0123456789"));
    EXPECT_FALSE(log.Contains("short-vector"));
}

}  // namespace
