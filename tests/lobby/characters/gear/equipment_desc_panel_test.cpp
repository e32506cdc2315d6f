/*
 * Checks the gear card on its own, outside a popup: which buttons it shows, what its texts say and
 * which callback a click reaches. SetData is the usual entry point; it takes the piece, a button
 * type and two callbacks that may be null, and the tests then call the card's click handlers and
 * read its state back. Callbacks made by Note append to clicked, so a test can compare the order
 * and the serials of the calls. Currency is given before the data is set, since the texts are read
 * right after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gear_fixture.h"
#include "lobby/characters/gear/equipment_desc_panel.h"
#include "platform/ui/templates/ui_template.h"

namespace {

using QARVO::Lobby::Equipments::EquipmentDescPanel;
using ButtonType = EquipmentDescPanel::ButtonType;

class DescPanel : public GearFixture {
protected:
    // ASSERT_ macros cannot be used in a constructor, so a failed instantiation can leave a null
    // panel here, and each test on the panel checks for it first.
    DescPanel() {
        platform::SceneObject& canvas = MakeRootCanvas("Cards", 10).Owner();
        platform::TemplateRef card(platform::UiTemplates::Find("Gear/EquipmentDescPanel"));
        panel = card.Instantiate<EquipmentDescPanel>(&canvas);
        driver_->AdvanceFrames(1);
    }

    // A missing button counts as hidden. This reads the button's own active flag, so a hidden
    // parent does not matter.
    static bool Shows(const UI::QvButton* button) { return button && button->Owner().ActiveSelf(); }

    EquipmentDescPanel* panel = nullptr;
    std::vector<std::string> clicked;
    EquipmentDescPanel::PartsAction Note(const std::string& name) {
        // The lambda copies the name but keeps this, so it must not outlive the fixture. A click
        // on serial 7 with the name "first" is noted as "first 7".
        return [this, name](const std::shared_ptr<Part>& part) { clicked.push_back(name + " " + std::to_string(part->Serial)); };
    }
};

TEST_F(DescPanel, TheButtonTypeChoosesTheActionButtons) {
    ASSERT_NE(panel, nullptr);
    struct Case {
        ButtonType type;
        bool equip, levelUp, carving, amplify;
    };
    const std::vector<Case> cases = {{ButtonType::None, false, false, false, false},
                                     {ButtonType::Equip, true, true, false, false},
                                     {ButtonType::LevelUp, false, true, false, false},
                                     {ButtonType::Carving, false, false, true, false},
                                     {ButtonType::Amplifying, false, false, false, true}};
    auto part = Own(NewPart("Eq_Parts_Weapon_Std", 3, Grade::Rare), 1);
    // One card serves all five types, so SetData must also hide what the type before it showed:
    // LevelUp has to drop the Equip button left on by the previous case.
    for (const Case& c : cases) {
        panel->SetData("1", part, c.type, nullptr, nullptr);
        EXPECT_EQ(Shows(panel->EquipButton()), c.equip) << static_cast<int>(c.type);
        EXPECT_EQ(Shows(panel->LevelUpButton()), c.levelUp) << static_cast<int>(c.type);
        EXPECT_EQ(Shows(panel->CarvingButton()), c.carving) << static_cast<int>(c.type);
        EXPECT_EQ(Shows(panel->AmplifyingButton()), c.amplify) << static_cast<int>(c.type);
        EXPECT_FALSE(panel->IsConfirming());
    }
}

// Enabled is the look here, not a lock: the part with serial 7 is worn by character 1, the button
// looks off, and the click still reaches the first callback. For parts the wearer is compared with
// the character shown, so the same part is enabled for character 2. The rune overload takes no
// character, so being worn is enough to turn it off.
TEST_F(DescPanel, TheEquipButtonOfAWornPieceLooksDisabledAndStillAnswers) {
    ASSERT_NE(panel, nullptr);
    auto part = Own(NewPart("Eq_Parts_Weapon_Std", 3, Grade::Rare), 7, "1", 1);
    panel->SetData("1", part, ButtonType::Equip, Note("first"), Note("second"));
    EXPECT_FALSE(panel->EquipButton()->Enabled()) << "worn by the character shown";
    panel->OnClick_Equip();
    EXPECT_EQ(clicked, std::vector<std::string>{"first 7"});
    panel->SetData("2", part, ButtonType::Equip, nullptr, nullptr);
    EXPECT_TRUE(panel->EquipButton()->Enabled()) << "shown for another character";

    auto rune = Own(NewRune("Eq_Rune_Attack", 0, Grade::Rare), 8, "3", 2);
    panel->SetData(rune, ButtonType::Equip, nullptr, nullptr);
    EXPECT_FALSE(panel->EquipButton()->Enabled()) << "a rune worn by anyone";
}

TEST_F(DescPanel, AMultiplyMainStatRunsItsSliderOverTheShownValue) {
    ASSERT_NE(panel, nullptr);
    StaticInfo& store = StaticInfo::Instance();
    TestStore::AddRows(store.MainStatInfo,
                       R"([{"Id": "Test_Mul", "Grade": "Epic", "Stat": {"Type": "AttackSpeed", "ModifyType": "Multiply", "Value": 1.2}, "LevelValue": 0.01}])");
    TestStore::AddRows(store.RelicInfo, R"([{"Id": "Eq_Relic_Test", "CommonId": "Test", "StatusType": "AttackSpeed", "MainStatId": "Test_Mul", "OptionInfo": []}])");
    // The indexes are built from the store's rows, so they are rebuilt after both rows are in.
    store.BuildLobbyIndexes(store);
    auto relic = Own(NewRelic("Eq_Relic_Test", 3, Grade::Epic), 9);
    panel->SetData(relic, ButtonType::LevelUp, nullptr, nullptr);
    const platform::Slider* slider = panel->CurStatSlider();
    ASSERT_NE(slider, nullptr);
    // A multiplier shows its share above 1: 1.2 gives 0.2 at level 0, and level 3 adds 3 x 0.01 to
    // make 0.23.
    EXPECT_NEAR(slider->MinValue(), 0.2f, 1e-5);
    EXPECT_NEAR(slider->Value(), 0.23f, 1e-5);
    EXPECT_NEAR(slider->MaxValue(), 0.2f + 0.01f * static_cast<float>(relic->MaxLevel()), 1e-5);
}

TEST_F(DescPanel, LevelUpAsksForAConfirmationAndCancelGoesBack) {
    ASSERT_NE(panel, nullptr);
    auto part = Own(NewPart("Eq_Parts_Weapon_Std", 4, Grade::Rare), 3);
    const std::string cap = std::to_string(part->MaxLevel());
    panel->SetData("1", part, ButtonType::Equip, Note("first"), Note("second"));
    EXPECT_EQ(panel->LevelText(), "Lv.4 / " + cap);
    panel->OnClick_LevelUp();
    EXPECT_TRUE(panel->IsConfirming());
    EXPECT_TRUE(Shows(panel->LevelUpConfirmButton()));
    EXPECT_FALSE(Shows(panel->AmplifyingConfirmButton()));
    EXPECT_EQ(panel->LevelText(), "Lv.<color=#32FF00>5</color> / " + cap);
    panel->OnClick_Cancel();
    EXPECT_FALSE(panel->IsConfirming());
    EXPECT_EQ(panel->LevelText(), "Lv.4 / " + cap);

    // The confirmation calls the second callback, or the first when there is no second.
    panel->OnClick_LevelUp();
    panel->OnClick_ConfirmLevelUp();
    panel->SetData("1", part, ButtonType::Equip, Note("first"), nullptr);
    // No new OnClick_LevelUp comes before this one; the handler uses the callbacks of the latest
    // SetData.
    panel->OnClick_ConfirmLevelUp();
    EXPECT_EQ(clicked, (std::vector<std::string>{"second 3", "first 3"}));
}

TEST_F(DescPanel, CostTextsCompareWhatIsHeldWithWhatIsNeeded) {
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* name;
        int32_t level;
        int64_t gold;
        int32_t scrolls;
        std::string goldText;
        std::string scrollText;
        bool goldShort;
    };
    // The shipped row of level 0 asks 100 gold and 1 scroll; the Rare cap is 20.
    const std::vector<Case> cases = {{"enough", 0, 1500, 3, "1.5K/100", "3/1", false},
                                     {"short of gold", 0, 40, 3, "40/100", "3/1", true},
                                     {"at the cap: nothing to pay", 20, 40, 0, "0/0", "0/0", false}};
    for (const Case& c : cases) {
        GiveGold(c.gold);
        GiveConsume("mat_sc_Weapon", c.scrolls);
        auto part = Own(NewPart("Eq_Parts_Weapon_Std", c.level, Grade::Rare), 4);
        panel->SetData("1", part, ButtonType::Equip, nullptr, nullptr);
        EXPECT_EQ(panel->GoldText(), c.goldText) << c.name;
        // At level 20 the price is 0, so gold is not short, yet the cap still turns the button
        // off.
        EXPECT_EQ(panel->LevelUpButton()->Enabled(), !c.goldShort && c.level < 20) << c.name;
    }
}

TEST_F(DescPanel, AmplifyShowsItsPriceAndChanceAndStopsAtStepFifty) {
    ASSERT_NE(panel, nullptr);
    GiveConsume("mat_sc_amply_Parts", 5);
    auto part = Own(NewPart("Eq_Parts_Weapon_Std", 4, Grade::Rare, 1), 5);
    panel->SetAmplifyingData(part, ButtonType::Amplifying, nullptr);
    EXPECT_TRUE(panel->AmplifyingButton()->Enabled());
    EXPECT_EQ(panel->PriceText(), "5/1");
    EXPECT_EQ(panel->ProbabilityText(), "Success chance: 98%");
    panel->OnClick_Amplifying();
    EXPECT_TRUE(Shows(panel->AmplifyingConfirmButton()));

    // Five scrolls are still held, so it is step 50 and not the price that turns the buttons off.
    auto capped = Own(NewPart("Eq_Parts_Weapon_Std", 4, Grade::Rare, 50), 6);
    panel->SetAmplifyingData(capped, ButtonType::Amplifying, nullptr);
    EXPECT_FALSE(panel->AmplifyingButton()->Enabled());
    EXPECT_FALSE(panel->AmplifyingButton()->IsInteractable());
    EXPECT_FALSE(panel->AmplifyingConfirmButton()->Enabled());
}

// The formatter is static and needs no card. A whole percentage drops its decimal, 0.95 giving
// 95%, while 0.333 gives 33.3%.
TEST(DescPanelProbability, APercentageWithAtMostOneDecimal) {
    const std::vector<std::pair<double, std::string>> cases = {{0.95, "95%"}, {0.955, "95.5%"}, {1.0, "100%"}, {0.0, "0%"}, {0.333, "33.3%"}};
    for (const auto& [probability, text] : cases) EXPECT_EQ(EquipmentDescPanel::FormatProbability(probability), text) << probability;
}

}  // namespace
