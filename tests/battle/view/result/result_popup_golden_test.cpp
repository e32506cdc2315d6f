#include "result_popup_fixture.h"

namespace {

class ResultPopupGolden : public ResultPopupFixture {
protected:
    ResultPopupGolden() { MakeBackdrop(); }

    // The whole presentation played to its end.
    void PlayOut(GameResultPopup& popup) {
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

TEST_F(ResultPopupGolden, ALossWithItsHint) {
    GameResultPopup* popup = Open(Result("Chapter_1", false, ThreeHeroes()));
    ASSERT_NE(popup, nullptr);
    PlayOut(*popup);
    ExpectScreen("result_loss");
}

}  // namespace
