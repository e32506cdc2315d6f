/*
 * Compares the finished result popup with stored pictures for a two-star clear, a three-star clear
 * and a loss. Each test prepares the records, opens the popup through the fixture, plays it out
 * and only then takes the screen.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "result_popup_fixture.h"

namespace {

class ResultPopupGolden : public ResultPopupFixture {
protected:
    ResultPopupGolden() { MakeBackdrop(); }

    // The whole presentation played to its end.
    void PlayOut(GameResultPopup& popup) {
        // OnEnd stops the presentation at once; the frames after it run before the picture is
        // taken.
        popup.OnEnd();
        driver_->AdvanceFrames(60);
    }
};

TEST_F(ResultPopupGolden, AClearWithTwoStarsAndItsRewards) {
    SetStars("Chapter_1", 2);
    GameResultPopup* popup = Open(Result("Chapter_1", true, ThreeHeroes()));
    ASSERT_NE(popup, nullptr);
    PlayOut(*popup);
    ExpectScreen("result_clear");
}

// The shipped normal chapter star rewards, on a stage of their own.
void AddShippedNormalStarRewards() {
    std::ifstream file(std::filesystem::path(QARVO_SOURCE_DIR) / "content/excel/FixedRewardInfo.json");
    nlohmann::json stars = nlohmann::json::array();
    for (const auto& row : nlohmann::json::parse(file)) {
        if (row.at("Id").get<std::string>().starts_with("Reward_Star_Normal_")) stars.push_back(row);
    }
    // A failed ASSERT returns from this helper, not from the test that called it.
    ASSERT_EQ(stars.size(), 3u);
    StaticInfo& store = StaticInfo::Instance();
    TestStore::AddRows(store.FixedRewardInfo, stars.dump());
    // The three reward ids must match those read from the shipped file, since the stage refers to
    // its rewards by id.
    TestStore::AddRows(store.MapDetailInfo, R"([{"Id": "Chapter_3", "GroupType": "Chapter_1", "WaveId": "Wave_Chapter_1", "NextMapId": "",
        "StarReward": {"One": "Reward_Star_Normal_One", "Two": "Reward_Star_Normal_Two", "Three": "Reward_Star_Normal_Three"}}])");
}

// A first clear with three stars shows each star's reward, the third star's being the key.
TEST_F(ResultPopupGolden, AFirstClearWithThreeStarsShowsTheThirdStarsKey) {
    AddShippedNormalStarRewards();
    // The parameter's PrevRewardedStar stays at its default here, so the stars on record are what
    // this test sets.
    SetStars("Chapter_3", 3);
    GameResultPopup* popup = Open(Result("Chapter_3", true, ThreeHeroes()));
    ASSERT_NE(popup, nullptr);
    PlayOut(*popup);
    ExpectScreen("result_three_stars");
}

TEST_F(ResultPopupGolden, ALossWithItsHint) {
    GameResultPopup* popup = Open(Result("Chapter_1", false, ThreeHeroes()));
    ASSERT_NE(popup, nullptr);
    PlayOut(*popup);
    ExpectScreen("result_loss");
}

}  // namespace
