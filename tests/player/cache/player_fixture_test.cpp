#include <fstream>

#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "player/cache/player_cache_fixture.h"
#include "player/support/derived_tables_text.h"

namespace {

class FixturePlayer : public PlayerCacheTest {
protected:
    void SetUp() override {
        PlayerCacheTest::SetUp();
        PlayerPrefsManager::DeleteAll();
    }
};

// Set QARVO_WRITE_EXPECTED=1 to write the file anew after a deliberate change.
TEST_F(FixturePlayer, FillsTheDerivedTablesAsTheExpectedFileShowsThem) {
    MyInfo::FillAtLogIn(FixtureDocuments(), clock);
    const std::string text = DerivedTablesText();
    if (std::getenv("QARVO_WRITE_EXPECTED") != nullptr) std::ofstream(PlayerFixture::Folder() + "/derived_tables.txt") << text;
    EXPECT_EQ(text, PlayerFixture::Text("derived_tables.txt"));
}

TEST_F(FixturePlayer, MissingSingleDocumentsBecomeEmptyOnes) {
    auto documents = FixtureDocuments();
    documents.Ranking.reset();
    documents.IssueSerial.reset();
    MyInfo::FillAtLogIn(documents, clock);
    ASSERT_NE(MyInfo::Ranking, nullptr);
    EXPECT_EQ(MyInfo::Ranking->ChallengeRaidScore, 0u);
    ASSERT_NE(MyInfo::IssueSerial, nullptr);
    EXPECT_EQ(MyInfo::IssueSerial->Equipment, 0);
}

TEST_F(FixturePlayer, RestoresTheStoredSelectionAndPicksTheNextChapterStage) {
    PlayerPrefsManager::Set(PlayerPrefsKey::User::SelectedMapGroupIds, std::map<MapGroupType, std::string>{{MapGroupType::Dungeon_1, "Dungeon_1_2"}});
    PlayerPrefsManager::Set(PlayerPrefsKey::User::LastPlayMapGroupType, MapGroupType::Dungeon_1);
    MyInfo::FillAtLogIn(FixtureDocuments(), clock);
    EXPECT_EQ(MyInfo::SelectedMapId, "Chapter_3");
    EXPECT_EQ(MyInfo::GetSelectedMapId(MapGroupType::Dungeon_1), "Dungeon_1_2");
    EXPECT_EQ(MyInfo::LastPlayMapGroup, MapGroupType::Chapter_1);
}

}  // namespace
