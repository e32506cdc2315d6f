/*
 * Drives the stage popup through its button handlers and pointer presses and compares what it
 * shows and starts with the design rows of the fixture. Most tests set stars, stamina and party
 * first, open a stage with OpenStage and then read cells, buttons or MyInfo. Battles are not run:
 * a start shows up as a "Play" entry in the recorded calls, and a sweep shows up as the lack of
 * one. The small text helpers turn widgets into words, so that a failed comparison tells what was
 * on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "entry_fixture.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "platform/render/rect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"
#include "ui/widgets/icon_price.h"

namespace {

using QARVO::Lobby::Modes::MapInfoPopup;
using QARVO::Lobby::Modes::MonsterElement;

class StagePopupTest : public EntryFixture {};

// Looks at the whole chain of parents, so an object that is switched on below a hidden parent is
// "hidden", and so is a null.
std::string Shown(const platform::SceneObject* object) { return object && object->ActiveInHierarchy() ? "shown" : "hidden"; }

// A reward row: hidden, or each shown cell's count and whether it is marked received.
std::string RowText(const MapInfoPopup& popup, size_t row) {
    // Shown cells are joined in row order with a space, for example "1 30" for two cells or "10
    // received" for one already taken. A shown cell without a count text gives "?", so it cannot
    // be mistaken for a hidden row.
    std::string text;
    for (const auto& ref : popup.RewardRow(row)) {
        const auto* cell = ref.Get();
        if (!cell || !cell->Owner().ActiveInHierarchy()) continue;
        if (!text.empty()) text += " ";
        text += cell->CountText() ? cell->CountText()->GetText() : "?";
        if (cell->IsReceived()) text += " received";
    }
    return text.empty() ? "hidden" : text;
}

// A button without a price or text gives an empty string, so the comparison fails with a readable
// value and not with a crash.
std::string PriceText(const MapInfoPopup& popup) {
    const UI::IconPrice* price = popup.PlayBt()->Price();
    return price && price->Text() ? price->Text()->GetText() : "";
}

TEST_F(StagePopupTest, ShowsTheRewardsPartyMonstersAndPriceOfAFixturePlayer) {
    // Two of three stars: the first two rows must read as received and the third must not, and the
    // sweep toggle stays hidden.
    Clear("Chapter_1", 2);
    SetStamina(30);
    Equip("4", 1, 2, 12);
    MapInfoPopup* popup = OpenStage("Chapter_1");
    ASSERT_NE(popup, nullptr);

    // Collects the cell's name together with its monster, so both the order of the cells and their
    // content are checked. The waves give titan, slime, bat, goblin, wolf and golem once the
    // second slime is dropped, and the titan then goes from first to last.
    std::vector<std::string> monsters;
    for (const auto& cell : popup->Elements()) {
        const MonsterElement* element = cell.Get();
        if (element && element->Owner().ActiveInHierarchy()) monsters.push_back(element->Owner().Name() + " " + element->Monster()->GetId());
    }
    // Everything is gathered before one comparison, so a failure prints the whole popup at once.
    // The vectors are compared in order, so a new row must go to the same place in both lists.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"one star", RowText(*popup, 0)},
        {"two stars", RowText(*popup, 1)},
        {"three stars", RowText(*popup, 2)},
        {"fixed", RowText(*popup, 3)},
        {"fixed 2", RowText(*popup, 4)},
        {"experience", RowText(*popup, 5)},
        {"gold", RowText(*popup, 6)},
        {"banned", Shown(popup->BanGroup())},
        {"slot 1", popup->PartySlot(0)->ShownCharacter() ? popup->PartySlot(0)->ShownCharacter()->Id : "empty"},
        {"slot 2", popup->PartySlot(1)->ShownCharacter() ? "taken" : "empty"},
        {"slot 3", popup->PartySlot(2)->ShownCharacter() ? "taken" : "empty"},
        {"node number", popup->StageNode()->LevelText()->GetText()},
        {"price", PriceText(*popup)},
        {"play look", popup->PlayBt()->Enabled() ? "enabled" : "disabled"},
        {"sweep", Shown(&popup->SweepBt()->Owner())},
        {"auto replay", Shown(&popup->AutoReplayBt()->Owner())},
    };
    // Most values follow from the fixture: 2 is the ticket count of Reward_Clear, 30 and 250 come
    // from the stage row, and "fixed 2" is hidden because its reward id is empty.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"one star", "10 received"}, {"two stars", "20 received"}, {"three stars", "1 30"}, {"fixed", "2"}, {"fixed 2", "hidden"},
        {"experience", "30"}, {"gold", "250"}, {"banned", "hidden"}, {"slot 1", "4"}, {"slot 2", "empty"},
        {"slot 3", "empty"}, {"node number", "1"}, {"price", "x5"}, {"play look", "enabled"}, {"sweep", "hidden"},
        {"auto replay", "hidden"},
    };
    EXPECT_EQ(table, expected);
    // First appearance order, with the legend moved to the end of the row, which is scrolled there.
    EXPECT_EQ(monsters, (std::vector<std::string>{"Monster_1 mon_slime", "Monster_2 mon_bat", "Monster_3 mon_goblin", "Monster_4 mon_wolf",
                                                  "Monster_5 mon_golem", "Monster_6 mon_stone_titan"}));
    EXPECT_FLOAT_EQ(popup->MonsterScrollView()->HorizontalNormalizedPosition(), 1.0f);
}

// A picture is seen when its image draws, has a sprite and is not see-through.
std::string Look(const platform::Image* image) {
    // The checks run from the outside in: a missing, inactive or disabled image is "hidden", and
    // just an image that would draw is asked for its sprite and its alpha.
    if (!image || !image->Owner().ActiveInHierarchy() || !image->Enabled()) return "hidden";
    if (!image->Sprite()) return "no sprite";
    return image->GetColor().a > 0 ? "drawn" : "transparent";
}

TEST_F(StagePopupTest, PartyAndFoeCardsDrawTheirPictures) {
    Equip("4", 1, 2, 12);
    Equip("2", 2, 3, 5);
    MapInfoPopup* popup = OpenStage("Chapter_1");
    ASSERT_NE(popup, nullptr);
    const auto* first = popup->PartySlot(0);
    const auto* second = popup->PartySlot(1);
    // The two pictures may arrive in different frames, so the wait ends when both are drawn. The
    // empty third slot is checked after that, when a wrong portrait has had the same time to
    // appear.
    ASSERT_TRUE(WaitUntil([&] { return Look(first->Portrait()) == "drawn" && Look(second->Portrait()) == "drawn"; }, "both party portraits"));
    EXPECT_EQ(Look(popup->PartySlot(2)->Portrait()), "hidden") << "an empty slot shows no portrait";
    // The count guards the loop: with no active cells it would check nothing and still pass.
    size_t shown = 0;
    for (const auto& cell : popup->Elements()) {
        if (!cell->Owner().ActiveInHierarchy()) continue;
        ++shown;
        EXPECT_EQ(Look(cell->Icon()), "drawn") << cell->Monster()->GetId();
    }
    EXPECT_EQ(shown, 6u);
}

TEST_F(StagePopupTest, AStageWithFewerMonstersHidesTheSpareCells) {
    Equip("4", 1, 1, 1);
    MapInfoPopup* popup = OpenStage("Chapter_1");
    ASSERT_NE(popup, nullptr);
    // Puts another stage into the popup that is already open, so the six cells made for Chapter_1
    // are used again. Chapter_2 has one monster, which leaves one cell active and five switched
    // off but still in the list.
    popup->SetData(*(*StaticInfo::Instance().MapDetailInfo)["Chapter_2"]);
    size_t shown = 0;
    for (const auto& cell : popup->Elements()) shown += cell->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(popup->Elements().size(), 6u);
    EXPECT_EQ(shown, 1u);
}

TEST_F(StagePopupTest, TheSweepToggleShowsOnlyForThreeStarsAndEnoughStaminaOnChapters) {
    struct Case {
        const char* stage;
        int stars;
        int64_t stamina;
        bool shown;
    };
    Equip("4", 1, 1, 1);
    // Five stamina is the price of a chapter stage, so 5 shows the toggle and 4 hides it, while
    // two stars hide it even with 50. For the dungeon stage stamina plays no part: three stars
    // show the toggle at 0, no stars hide it at 50.
    for (const Case& c : {Case{"Chapter_1", 3, 5, true}, Case{"Chapter_1", 3, 4, false}, Case{"Chapter_1", 2, 50, false},
                          Case{"Dungeon_1_1", 3, 0, true}, Case{"Dungeon_1_1", 0, 50, false}}) {
        Clear(c.stage, c.stars);
        SetStamina(c.stamina);
        MapInfoPopup* popup = OpenStage(c.stage);
        ASSERT_NE(popup, nullptr) << c.stage;
        EXPECT_EQ(popup->SweepBt()->Owner().ActiveSelf(), c.shown) << c.stage << " " << c.stars << " " << c.stamina;
        // Where the toggle is shown it starts switched on. The play test below builds on this, as
        // its first press sweeps without touching the toggle.
        if (c.shown) {
            EXPECT_TRUE(popup->SweepBt()->Enabled());
        }
        // Closes the popup, so the next case opens a fresh one with its own stars and stamina.
        popup->Close();
        driver_->AdvanceFrames(2);
    }
}

TEST_F(StagePopupTest, PlaySweepsWhileTheToggleIsOnAndStartsTheBattleOfTheSelectedStageOtherwise) {
    Equip("4", 1, 1, 1);
    // Three stars bring up the sweep toggle and the two tickets pay for the dungeon at "x1".
    // Stamina is 0, so neither the sweep nor the battle can depend on it.
    Clear("Dungeon_1_1", 3);
    Hold("mat_tk_dungeon_1", 2);
    SetStamina(0);
    MyInfo::SetSelectedMapId("Dungeon_1_1");
    MapInfoPopup* popup = OpenStage("Dungeon_1_1");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PriceText(*popup), "x1");

    popup->OnClick_Play();
    EXPECT_TRUE(TakeCalls().empty()) << "a sweep starts no battle";

    // Switches the toggle off, so the next press on play goes on to the battle start. The entry
    // names the dungeon because it was set as the selected stage before.
    popup->OnClick_Sweep();
    EXPECT_FALSE(popup->SweepBt()->Enabled());
    popup->OnClick_Play();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Play Dungeon_1_1"});

    // A finished sweep redraws the popup, which turns the toggle back on.
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnSweepComplete);
    driver_->AdvanceFrames(1);
    EXPECT_TRUE(popup->SweepBt()->Enabled());
}

TEST_F(StagePopupTest, PlayOnAChapterStageHandsTheStageToTheBattleAndLeavesStaminaToIt) {
    Equip("4", 1, 1, 1);
    // Chapter_2 has Chapter_1 as its previous stage, so that one is cleared first.
    Clear("Chapter_1", 1);
    SetStamina(12);
    MyInfo::SetSelectedMapId("Chapter_2");
    MapInfoPopup* popup = OpenStage("Chapter_2");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PriceText(*popup), "x5");
    popup->OnClick_Play();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Play Chapter_2"});
    // Had the popup taken the price of 5 itself, 7 would be left here.
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Stamina)->Free, 12) << "the battle start spends the stamina, not the popup";
}

TEST_F(StagePopupTest, PlayRefusedByThePlayCheckStartsNothing) {
    // Two stamina is below the price of 5. The handler is called directly although the button
    // looks disabled, so the test covers the refusal inside the handler and its toast, not just
    // the look of the button.
    SetStamina(2);
    Equip("4", 1, 1, 1);
    MapInfoPopup* popup = OpenStage("Chapter_1");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->PlayBt()->Enabled());
    popup->OnClick_Play();
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(Toast(), CodeLocaleManager::GetValue(CodeLocale::Service_UI_NotEnough_Stamina));
}

TEST_F(StagePopupTest, AClearedChapterStageSwitchesAutoNextOffAndAnOpenOneKeepsIt) {
    Equip("4", 1, 1, 1);
    SetStamina(30);
    // Chapter_1 is cleared and Chapter_2 is not, which gives one stage for each half of the test.
    Clear("Chapter_1", 1);
    MyInfo::SetAutoPlayType(AutoPlayType::AutoNext);
    MapInfoPopup* open = OpenStage("Chapter_2");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(MyInfo::AutoPlayType(), AutoPlayType::AutoNext);
    EXPECT_TRUE(open->AutoNextBt()->Owner().ActiveSelf());
    EXPECT_TRUE(open->AutoNextBt()->Enabled());
    // Two presses go to None and back to AutoNext. The setting lives in MyInfo and outlasts the
    // popup, so it is still AutoNext when the cleared stage opens below, and the None found there
    // comes from that opening.
    open->OnClick_AutoNext();
    EXPECT_EQ(MyInfo::AutoPlayType(), AutoPlayType::None);
    open->OnClick_AutoNext();
    EXPECT_EQ(MyInfo::AutoPlayType(), AutoPlayType::AutoNext);
    open->Close();
    driver_->AdvanceFrames(2);

    MapInfoPopup* cleared = OpenStage("Chapter_1");
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(MyInfo::AutoPlayType(), AutoPlayType::None);
    EXPECT_FALSE(cleared->AutoNextBt()->Owner().ActiveSelf());
}

// The help bubble stays while its own button is pressed again and goes with a press anywhere else.
TEST_F(StagePopupTest, TheHelpBubbleGoesAwayWithAPressElsewhere) {
    Equip("4", 1, 1, 1);
    MapInfoPopup* popup = OpenStage("Chapter_1");
    ASSERT_NE(popup, nullptr);
    const std::string button = "PopupCanvas/MapInfoPopup/Panel/TooltipBt";
    const auto bubbleShown = [] { return platform::FindNodeInScene("PopupCanvas/MapInfoPopup/Panel/TooltipBt/Tooltip/Content")->ActiveSelf(); };
    EXPECT_FALSE(bubbleShown());
    // Presses and releases at the node's centre, with frames between so that both are handled. The
    // assertion returns from the lambda and not from the test, so after a wrong path the test runs
    // on and the later checks may fail too.
    const auto press = [this](const std::string& path) {
        const auto point = driver_->CenterOf(path);
        ASSERT_TRUE(point.has_value()) << path;
        driver_->PointerDown(*point);
        driver_->AdvanceFrames(2);
        driver_->PointerUp(*point);
        driver_->AdvanceFrames(1);
    };
    press(button);
    EXPECT_TRUE(bubbleShown());
    press(button);
    EXPECT_TRUE(bubbleShown()) << "its own button keeps it";
    press("PopupCanvas/MapInfoPopup/Panel/Party/Slot2");
    EXPECT_FALSE(bubbleShown());
    // The press on the party slot may close the bubble, but it must not open another popup over
    // this one or close this one.
    EXPECT_EQ(UI::BasePopup::LastPopup(), popup);
}

// Every star's cells stand over that star's own label, also when a star gives more than one good.
TEST_F(StagePopupTest, EachStarsRewardsStandOverItsLabel) {
    Equip("4", 1, 1, 1);
    MapInfoPopup* popup = OpenStage("Chapter_1");
    ASSERT_NE(popup, nullptr);
    driver_->AdvanceFrames(2);
    // Makes sure the third star really has two cells, as the check of the distance between them
    // needs a pair.
    ASSERT_EQ(RowText(*popup, 2), "1 30");
    const auto centreX = [](const platform::SceneObject& node) {
        const platform::Rect rect = node.GetComponent<platform::RectTransform>()->WorldRect();
        return rect.x + rect.width / 2;
    };
    const char* groups[] = {"StarOne", "StarTwo", "StarThree"};
    for (size_t star = 0; star < 3; ++star) {
        SCOPED_TRACE(groups[star]);
        const platform::SceneObject* label = platform::FindNodeInScene(std::string("PopupCanvas/MapInfoPopup/Panel/Stars/Row/") + groups[star] + "/Label");
        ASSERT_NE(label, nullptr);
        // The bounds start the wrong way round, so the first shown cell sets both. With a single
        // cell left equals right, and the label must stand under that cell.
        float left = 1e9f, right = -1e9f;
        for (const auto& ref : popup->RewardRow(star)) {
            const auto* cell = ref.Get();
            if (!cell || !cell->Owner().ActiveInHierarchy()) continue;
            ASSERT_EQ(cell->Owner().Parent()->Name(), groups[star]) << "a star's extra goods stay in its own group";
            left = std::min(left, centreX(cell->Owner()));
            right = std::max(right, centreX(cell->Owner()));
        }
        // Compares the label with the middle of the outer cells. Cells centred at 100 and 220, for
        // example, give 160, so the label may lie between 158 and 162.
        EXPECT_NEAR(centreX(*label), (left + right) / 2, 2.0f) << "the label is centred under its cells";
        if (star == 2) {
            EXPECT_GT(right - left, 100.0f) << "two cells side by side";
        }
    }
}

}  // namespace
