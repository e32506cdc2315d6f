/*
 * Runs the whole log-in fill on the fixture documents and checks the outcome, mostly by turning
 * the derived tables into text. One test compares that text with a stored file, another with the
 * text taken while the stage selection event was being sent. The rest change a document or a
 * stored preference before FillAtLogIn and check what the fill makes of it.
 */
#include <fstream>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "player/cache/player_cache_fixture.h"
#include "player/support/derived_tables_text.h"

namespace {

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;

// Takes down the derived tables as they stand when the selected stage is announced.
class SelectionWitness : public QARVO::EventDisp::EventSubscriber {
public:
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        static const auto handlers = QARVO::EventDisp::EventHandlerList().On(EventDpType::OnChangeMapId, &SelectionWitness::OnChangeMapId);
        return handlers;
    }
    std::vector<std::string> Seen;

private:
    // Keeps text and not a reference to the tables, so changes made after the event show up as a
    // difference.
    void OnChangeMapId(const std::shared_ptr<QARVO::EventDisp::EventParamType>&) { Seen.push_back(DerivedTablesText()); }
};

class FixturePlayer : public PlayerCacheTest {
protected:
    void SetUp() override {
        PlayerCacheTest::SetUp();
        // The fill reads the stored stage selection, so values left by an earlier test would
        // change its result.
        PlayerPrefsManager::DeleteAll();
    }
};

// Set QARVO_WRITE_EXPECTED=1 to write the file anew after a deliberate change.
TEST_F(FixturePlayer, FillsTheDerivedTablesAsTheExpectedFileShowsThem) {
    MyInfo::FillAtLogIn(FixtureDocuments(), clock);
    const std::string text = DerivedTablesText();
    // The temporary stream closes at the end of this statement, so the comparison below already
    // reads the new file and passes in a writing run.
    if (std::getenv("QARVO_WRITE_EXPECTED") != nullptr) std::ofstream(PlayerFixture::Folder() + "/derived_tables.txt") << text;
    EXPECT_EQ(text, PlayerFixture::Text("derived_tables.txt"));
}

TEST_F(FixturePlayer, SelectsTheStageLastSoThatItsListenersSeeTheWholeCache) {
    SelectionWitness witness;
    EventDispatcher::Instance().Release();
    EventDispatcher::Instance().Register(witness);
    MyInfo::FillAtLogIn(FixtureDocuments(), clock);
    // The witness is a local object and has to leave the dispatcher before the test can end, which
    // the ASSERT below may do early.
    EventDispatcher::Instance().Unregister(witness);
    ASSERT_EQ(witness.Seen.size(), 1u);
    // Equal texts mean that the fill changed no derived table after it announced the stage.
    EXPECT_EQ(witness.Seen.front(), DerivedTablesText());
}

TEST_F(FixturePlayer, MissingSingleDocumentsBecomeEmptyOnes) {
    auto documents = FixtureDocuments();
    // Both single documents are null from here on, yet the fill must leave objects that callers
    // can dereference, with their numbers at 0.
    documents.Ranking.reset();
    documents.IssueSerial.reset();
    MyInfo::FillAtLogIn(documents, clock);
    ASSERT_NE(MyInfo::Ranking(), nullptr);
    EXPECT_EQ(MyInfo::Ranking()->ChallengeRaidScore, 0u);
    ASSERT_NE(MyInfo::IssueSerial(), nullptr);
    EXPECT_EQ(MyInfo::IssueSerial()->Equipment, 0);
}

// The stored dungeon stage comes back for its own group. The last played group does not stay a
// dungeon: the fill ends on Chapter_1 and selects its next stage, Chapter_3.
TEST_F(FixturePlayer, RestoresTheStoredSelectionAndPicksTheNextChapterStage) {
    PlayerPrefsManager::Set(PlayerPrefsKey::User::SelectedMapGroupIds, std::map<MapGroupType, std::string>{{MapGroupType::Dungeon_1, "Dungeon_1_2"}});
    PlayerPrefsManager::Set(PlayerPrefsKey::User::LastPlayMapGroupType, MapGroupType::Dungeon_1);
    MyInfo::FillAtLogIn(FixtureDocuments(), clock);
    EXPECT_EQ(MyInfo::SelectedMapId(), "Chapter_3");
    EXPECT_EQ(MyInfo::GetSelectedMapId(MapGroupType::Dungeon_1), "Dungeon_1_2");
    EXPECT_EQ(MyInfo::LastPlayMapGroup(), MapGroupType::Chapter_1);
}

// Unlike a dungeon, Chapter_2 is kept as the last played group, and the selected stage comes from
// it.
TEST_F(FixturePlayer, ALastPlayedHardChapterOffersItsNextStage) {
    PlayerPrefsManager::Set(PlayerPrefsKey::User::LastPlayMapGroupType, MapGroupType::Chapter_2);
    MyInfo::FillAtLogIn(FixtureDocuments(), clock);
    EXPECT_EQ(MyInfo::SelectedMapId(), "Chapter2_1");
    EXPECT_EQ(MyInfo::LastPlayMapGroup(), MapGroupType::Chapter_2);
}

}  // namespace
