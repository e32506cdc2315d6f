/*
 * Checks how typed values are turned into Base64 text, kept in the preference store and read back.
 * Set serialises a value and Get reverses that, giving the caller's default when the key is
 * missing, its text is empty or the text cannot be read as the requested type. The stored length
 * is pinned too, because the whole buffer is saved and not just the bytes in use. The tests share
 * one store, which the fixture empties before each of them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/datetime/date_time.h"
#include "platform/locale/system_language.h"
#include "platform/prefs/preference_store.h"

namespace {

QARVO_ENUM(MapGroupKind, int32_t, Undefined = 0, Chapter_1 = 1, Dungeon = 2000)
QARVO_ENUM(RankingKind, int32_t, ChallengeRaidScore = 0, ChallengeInfinityScore = 1, BattlePower = 2)

class PlayerPrefs : public ::testing::Test {
protected:
    // The store outlives a single test, so without this a value left by one could stand in for a
    // missing one in the next.
    void SetUp() override { PlayerPrefsManager::DeleteAll(); }
};

// The fallback must differ from the value, or a failed read would pass unnoticed. The stored
// length counts Base64 characters, not bytes.
template <class T>
void ExpectRoundTrip(const std::string& key, const T& value, const T& fallback, size_t storedLength) {
    PlayerPrefsManager::Set(key, value);
    EXPECT_EQ(PlayerPrefsManager::Get(key, fallback), value) << key;
    EXPECT_EQ(platform::PreferenceStore::Shared().GetString(key).size(), storedLength) << key;
}

TEST_F(PlayerPrefs, EveryValueTypeRoundTripsInItsStoredLength) {
    const platform::DateTime moment(2024, 3, 9, 22, 15, 1, platform::DateTimeKind::Utc);
    // All these values fit the starting buffer of 256 bytes, and Base64 turns each 3 bytes or part
    // of them into 4 characters: (256 + 2) / 3 * 4 = 86 * 4 = 344.
    ExpectRoundTrip<bool>("EnergySaveOn", false, true, 344);
    ExpectRoundTrip<int32_t>("TargetFrame", 30, 60, 344);
    ExpectRoundTrip<int64_t>("User:OidAccount", -9'000'000'000'000LL, 0, 344);
    ExpectRoundTrip<float>("BGMVolume", 0.75F, 0.5F, 344);
    ExpectRoundTrip<double>("Weight", 2.5, 0.0, 344);
    ExpectRoundTrip<platform::DateTime>("User:BattlePower_RefreshTime", moment, platform::DateTime(), 344);
    ExpectRoundTrip<MapGroupKind>("User:LastPlayMapGroupType", MapGroupKind::Dungeon, MapGroupKind::Chapter_1, 344);
    ExpectRoundTrip<platform::SystemLanguage>("Editor:Language", platform::SystemLanguage::Korean,
                                              platform::SystemLanguage::English, 344);
    ExpectRoundTrip<std::string>("User:AuthId", "device-7f3a", "", 344);
    ExpectRoundTrip<std::vector<std::string>>("User:EquippedRuneID", {"Eq_Rune_01", "Eq_Rune_02"}, {}, 344);
    ExpectRoundTrip<std::map<MapGroupKind, std::string>>(
        "User:SelectedMapGroupIds", {{MapGroupKind::Chapter_1, "Chapter_1_3"}, {MapGroupKind::Dungeon, "Dungeon_2"}}, {}, 344);
}

// The date is the same each time, so only the kind can make a difference.
TEST_F(PlayerPrefs, KeepsTheDateTimeKind) {
    for (auto kind : {platform::DateTimeKind::Unspecified, platform::DateTimeKind::Utc, platform::DateTimeKind::Local}) {
        PlayerPrefsManager::Set("When", platform::DateTime(2030, 1, 2, kind));
        EXPECT_EQ(PlayerPrefsManager::Get("When", platform::DateTime()).Kind(), kind);
    }
}

TEST_F(PlayerPrefs, LongListsGrowTheBufferByDoubling) {
    // Each id of 10 characters takes a 16-byte string record; the list's own records take about 200.
    for (auto [count, bytes] : std::vector<std::pair<int, size_t>>{{10, 512}, {40, 1024}, {100, 2048}, {200, 4096}}) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) ids.push_back("chara_" + std::to_string(1000 + i));
        // Ten ids need about 160 + 200 = 360 bytes, too many for 256, so the buffer doubles to 512
        // and the text has 514 / 3 * 4 = 684 characters. With 200 ids, about 3400 bytes lead to
        // 4096.
        ExpectRoundTrip("User:EquippedCharacterIds", ids, {}, (bytes + 2) / 3 * 4);
    }
}

// The unused end of the buffer is saved as zeros. 256 bytes are 85 groups of three and one byte
// over, hence the two padding signs; the last eight characters stand for four zero bytes.
TEST_F(PlayerPrefs, StoredTextEndsInZeroBytes) {
    const std::string stored = PlayerPrefsManager::Serialize(true);
    EXPECT_EQ(stored.substr(stored.size() - 8), "AAAAAA==");
}

TEST_F(PlayerPrefs, MissingDeletedAndEmptyKeysGiveTheDefault) {
    EXPECT_EQ(PlayerPrefsManager::Get<int32_t>(PlayerPrefsKey::TargetFrame, 60), 60);
    PlayerPrefsManager::Set<int32_t>(PlayerPrefsKey::TargetFrame, 30);
    EXPECT_EQ(PlayerPrefsManager::Get<int32_t>(PlayerPrefsKey::TargetFrame, 60), 30);
    PlayerPrefsManager::DeleteAll();
    EXPECT_EQ(PlayerPrefsManager::Get<int32_t>(PlayerPrefsKey::TargetFrame, 60), 60);

    // Written straight to the store, past Set, to get a key that exists with no text. Contains
    // reports it, yet Get treats it like a missing one.
    platform::PreferenceStore::Shared().SetString("User:AuthId", "");
    EXPECT_TRUE(PlayerPrefsManager::Contains("User:AuthId"));
    EXPECT_EQ(PlayerPrefsManager::Get<std::string>("User:AuthId", "fallback"), "fallback");
}

TEST_F(PlayerPrefs, DelAndDeleteKeysRemoveOnlyTheirKeys) {
    // "C" is in neither call and must survive both.
    for (const char* key : {"A", "B", "C"}) PlayerPrefsManager::Set<int32_t>(key, 1);
    PlayerPrefsManager::Del("A");
    const std::vector<std::string> keys{"B"};
    PlayerPrefsManager::DeleteKeys(keys);
    EXPECT_FALSE(PlayerPrefsManager::Contains("A"));
    EXPECT_FALSE(PlayerPrefsManager::Contains("B"));
    EXPECT_TRUE(PlayerPrefsManager::Contains("C"));
}

struct CorruptCase {
    const char* name;
    std::string stored;
};

// The cases fail at different stages: decoding the Base64, reading the stream, or matching the
// stored type against int32_t. Even an enumeration based on int32_t is refused as a plain int32_t.
TEST_F(PlayerPrefs, ACorruptStoredValueGivesTheDefaultWithAWarning) {
    const std::vector<CorruptCase> cases{
        {"not Base64", "%%% not base64 %%%"},
        {"not a stream", "AAECAwQFBgcICQ=="},
        {"another type", PlayerPrefsManager::Serialize(std::string("sixty"))},
        {"another enumeration", PlayerPrefsManager::Serialize(MapGroupKind::Dungeon)},
        {"truncated", PlayerPrefsManager::Serialize(int32_t{30}).substr(0, 24)},
    };
    for (const auto& corrupt : cases) {
        platform::PreferenceStore::Shared().SetString(PlayerPrefsKey::TargetFrame, corrupt.stored);
        // Declared inside the loop, so that the single warning is counted per case.
        platform::ScopedLogCapture log;
        EXPECT_EQ(PlayerPrefsManager::Get<int32_t>(PlayerPrefsKey::TargetFrame, 60), 60) << corrupt.name;
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u) << corrupt.name;
        EXPECT_TRUE(log.Contains("TargetFrame")) << corrupt.name;
    }
    // A key that was not written in this test still gives its own default, here an enumeration.
    EXPECT_EQ(PlayerPrefsManager::Get(PlayerPrefsKey::Editor::Language, platform::SystemLanguage::Korean),
              platform::SystemLanguage::Korean);
}

TEST_F(PlayerPrefs, ValuesSurviveARestart) {
    PlayerPrefsManager::Set<float>(PlayerPrefsKey::SFXVolume, 0.25F);
    PlayerPrefsManager::Set<std::vector<std::string>>(PlayerPrefsKey::User::EquippedEquipmentID, {"Eq_Parts_1"});
    // A second store opened on the same file while the first is still alive, so the values must
    // have reached the file without a separate save call. The manager reads from the shared store,
    // hence the direct use of Deserialize.
    platform::PreferenceStore reopened(platform::PreferenceStore::Shared().File());
    EXPECT_EQ(PlayerPrefsManager::Deserialize<float>(reopened.GetString(PlayerPrefsKey::SFXVolume)), 0.25F);
    EXPECT_EQ(PlayerPrefsManager::Deserialize<std::vector<std::string>>(reopened.GetString(PlayerPrefsKey::User::EquippedEquipmentID)),
              std::vector<std::string>{"Eq_Parts_1"});
}

TEST(PlayerPrefsKeys, NamesAndLists) {
    // The key contains the enumerator's name, so renaming BattlePower would leave values saved
    // under the old key behind.
    EXPECT_EQ(PlayerPrefsKey::User::RankingRefreshTimeKey(RankingKind::BattlePower), "User:BattlePower_RefreshTime");
    EXPECT_EQ(PlayerPrefsKey::User::AutoPlayBooster2, "User:AutoPlayBooster2");
    // The list sizes are fixed here: adding or removing a key means changing these numbers, and
    // also the first or last name if the key stands at either end.
    EXPECT_EQ(PlayerPrefsKey::User::Keys().size(), 16u);
    EXPECT_EQ(PlayerPrefsKey::User::Keys().front(), "User:AuthId");
    EXPECT_EQ(PlayerPrefsKey::User::Keys().back(), "User:CharacterBookNewOption");
    EXPECT_EQ(PlayerPrefsKey::Editor::Keys().size(), 12u);
    EXPECT_EQ(PlayerPrefsKey::Editor::Keys().front(), "Editor:Language");
}

}  // namespace
