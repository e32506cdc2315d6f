/*
 * Tests the behaviour of the enhance popups: which pieces may be combined, how the panel fills and
 * empties, what is sent to the service and how the popup takes the result. Tests put pieces into
 * MyInfo, open a popup through OpenEnhance, pick by serial and read the popup back. Outgoing calls
 * are noted in calls_ as text, and tests send the result events through the EventDispatcher
 * themselves. The combine tables must be refreshed after the stock changes and before a list is
 * built; OpenEnhance does this, and the two candidate tests, which open no popup, do it on their
 * own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gear_fixture.h"
#include "lobby/characters/gear/gear_enhance_popups.h"
#include "player/combine/combine_helper.h"
#include "ui/message_box/check_message_box.h"
#include "ui/message_box/message_box.h"
#include "ui/visual/color_constant.h"

namespace {

using QARVO::Lobby::Equipments::EquipmentEnhancePopup;
using QARVO::Lobby::Equipments::EquipmentRankUpListView;
using QARVO::Lobby::Equipments::RelicRankUpListView;
using QARVO::Lobby::Equipments::RuneRankUpListView;
using QARVO::Lobby::Relics::RelicEnhancePopup;
using QARVO::Lobby::Runes::RuneEnhancePopup;

class GearEnhance : public GearFixture {
protected:
    template <class TPiece>
    static std::vector<int64_t> Serials(const std::vector<std::shared_ptr<TPiece>>& items) {
        std::vector<int64_t> serials;
        // Padding entries are null and come out as 0, so they stay visible in a comparison.
        for (const auto& item : items) serials.push_back(item ? item->Serial : 0);
        return serials;
    }
    static void RefreshCombineTables() {
        EnhanceHelper::CombineHelper::RefreshPartsData();
        EnhanceHelper::CombineHelper::RefreshRuneData();
        EnhanceHelper::CombineHelper::RefreshRelicData();
    }
    template <class TPopup>
    TPopup* OpenEnhance(EnhanceType type = EnhanceType::RankUp) {
        // Refreshed before Show, so that the popup's first list already knows the groups of the
        // stock just set.
        RefreshCombineTables();
        TPopup::Show(type);
        EXPECT_NE(WaitForPopup<TPopup>(), nullptr);
        driver_->AdvanceFrames(2);
        return dynamic_cast<TPopup*>(UI::BasePopup::LastPopup());
    }
    // Taps the candidates of these serials, one after another, as a player would.
    template <class TPopup>
    static void Pick(TPopup& popup, const std::vector<int64_t>& serials) {
        for (int64_t serial : serials) {
            // The copy keeps the loop off the list being replaced. Null padding is skipped, and a
            // serial not on offer is passed over without a failure.
            const auto entries = popup.RankUpListView()->Entries();  // a pick rebuilds the list
            for (const auto& entry : entries) {
                if (entry && entry->Serial == serial) {
                    popup.RankUpListView()->OnSelectSlot(entry);
                    break;
                }
            }
        }
    }
    // Plays the part of the service's answer. It does not touch MyInfo, so a test has to put the
    // new state there first.
    static void SendEnhancedPart(const std::shared_ptr<Part>& part) {
        auto param = std::make_shared<QARVO::EventDisp::OnEnhanceEquipmentParam>();
        param->NewEquipment = part;
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnEnhanceEquipment, param);
    }
};

// With no base, the Epic weapons 1, 5, 8 lead and the Rare armours 2, 3, 4 follow, both being full
// groups. Belt 7 is Epic, heavier than the armours, yet comes last because it has no partners.
// Weapon 6 is of the top grade and is left out.
TEST_F(GearEnhance, PartCandidatesPutCombinableGroupsFirstThenWeightSlotAndSerial) {
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Epic), 1);
    Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Rare), 2);
    Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Rare), 3, "1", 2);
    Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Rare), 4);
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Epic), 5);
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Legend_5), 6);
    Own(NewPart("Eq_Parts_Belt_Std", 1, Grade::Epic), 7);
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Epic), 8);
    RefreshCombineTables();
    struct Case {
        const char* name;
        std::vector<int64_t> chosen;
        std::vector<int64_t> serials;
    };
    // Weapons of Epic make a group of three; armours of Rare another (a worn one counts); Legend_5
    // never ranks up; equal weights go by slot type, then serial.
    const std::vector<Case> cases = {
        {"no base: groups first, heavier first", {}, {1, 5, 8, 2, 3, 4, 7}},
        {"an Epic weapon: the other Epic weapons", {5}, {1, 8}},
        {"two chosen: the one left", {5, 1}, {8}},
        {"a Rare armour: the other armours, worn included", {2}, {3, 4}},
        {"the top grade: nothing", {6}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<Part>> chosen;
        for (int64_t serial : c.chosen) chosen.push_back(MyInfo::Equipments().Get(serial));
        EXPECT_EQ(Serials(EquipmentRankUpListView::GetCandidates(chosen)), c.serials) << c.name;
    }
}

// Runes 1 and 2 differ in kind and still match by grade, while the Epic rune 3 does not. For
// relics, Crown 11 accepts Compass 12 but neither Lantern 13, of another kind, nor the Rare Crown
// 14. Lantern 13 has no partner, so its list is empty.
TEST_F(GearEnhance, RuneCandidatesMatchTheGradeAndRelicCandidatesTheKindAsWell) {
    Own(NewRune("Eq_Rune_Attack", 1, Grade::Rare), 1);
    Own(NewRune("Eq_Rune_Hp", 1, Grade::Rare), 2);
    Own(NewRune("Eq_Rune_Crit", 1, Grade::Epic), 3);
    Own(NewRelic("Eq_Relic_Crown", 1, Grade::Epic), 11);
    Own(NewRelic("Eq_Relic_Compass", 1, Grade::Epic), 12);
    Own(NewRelic("Eq_Relic_Lantern", 1, Grade::Epic), 13);
    Own(NewRelic("Eq_Relic_Crown", 1, Grade::Rare), 14);
    RefreshCombineTables();
    EXPECT_EQ(Serials(RuneRankUpListView::GetCandidates({MyInfo::Runes().Get(1)})), (std::vector<int64_t>{2}));
    EXPECT_EQ(Serials(RelicRankUpListView::GetCandidates({MyInfo::Relics().Get(11)})), (std::vector<int64_t>{12}));
    EXPECT_EQ(Serials(RelicRankUpListView::GetCandidates({MyInfo::Relics().Get(13)})), (std::vector<int64_t>{}));
}

// An empty list is not padded and shows the text instead. Seven pieces are filled up to 30, and 31
// stay 31, so 30 is a minimum and not a limit. The Legend_5 weapon is held in each case and never
// adds an entry.
TEST_F(GearEnhance, TheListIsPaddedToThirtyAndShowsTheNoneTextWhenNothingCanRankUp) {
    struct Case {
        int pieces;
        size_t entries;
        bool none;
    };
    for (const Case& c : std::vector<Case>{{0, 0, true}, {7, 30, false}, {31, 31, false}}) {
        // The cases share one fixture, so the pieces and the popup of the case before are cleared
        // first.
        MyInfo::Equipments().Clear();
        UI::BasePopup::CloseAllPopup();
        driver_->AdvanceFrames(2);
        for (int i = 0; i < c.pieces; ++i) Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Common), 100 + i);
        Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Legend_5), 99);
        auto* popup = OpenEnhance<EquipmentEnhancePopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->RankUpListView()->Entries().size(), c.entries) << c.pieces;
        EXPECT_EQ(popup->RankUpListView()->ShowsNonePanel(), c.none) << c.pieces;
    }
}

TEST_F(GearEnhance, JumpToFindsAPieceWhoseSerialNeedsMoreThanThirtyTwoBits) {
    constexpr int64_t kLargeSerial = 5'000'000'123;
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Rare), 1);
    Own(NewPart("Eq_Parts_Weapon_Std", 7, Grade::Common), kLargeSerial);
    // 5,000,000,123 less 2^32 is 705,032,827. A lookup that narrowed the serial would land on this
    // level 3 piece, and the level text below tells it from the level 7 one.
    Own(NewPart("Eq_Parts_Weapon_Std", 3, Grade::Common), kLargeSerial & 0xFFFFFFFF);  // the serial cut to 32 bits
    auto* popup = OpenEnhance<EquipmentEnhancePopup>();
    ASSERT_NE(popup, nullptr);
    platform::RectTransform* slot = popup->RankUpListView()->JumpTo(kLargeSerial);
    ASSERT_NE(slot, nullptr);
    const auto* element = slot->Owner().GetComponent<QARVO::Lobby::Common::ItemSlotElement>();
    ASSERT_NE(element, nullptr);
    EXPECT_NE(element->LevelText().find('7'), std::string::npos) << element->LevelText();
    // Serial 0 leads to the first entry, and an unknown serial gives null.
    EXPECT_EQ(popup->RankUpListView()->JumpTo(0), popup->RankUpListView()->JumpTo(popup->RankUpListView()->Entries().front()->Serial));
    EXPECT_EQ(popup->RankUpListView()->JumpTo(77), nullptr);
}

TEST_F(GearEnhance, ThePanelFillsInOrderPreviewsTheNextGradeAndEmptiesFromARemovedPlace) {
    Own(NewPart("Eq_Parts_Weapon_Std", 5, Grade::Unique_4, 3), 1);
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Unique_4), 2);
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Unique_4), 3);
    auto* popup = OpenEnhance<EquipmentEnhancePopup>();
    ASSERT_NE(popup, nullptr);
    auto* panel = popup->RankUpPanel();
    EXPECT_TRUE(panel->GetSelectedEquipment().empty());
    EXPECT_FALSE(popup->RankUpButton()->Enabled());

    Pick(*popup, {1});
    // The preview is made up, not owned, hence serial -1. It takes level 5 and amp 3 from the
    // base, and its grade is the one after Unique_4, which is Legend.
    const auto& preview = popup->PreviewElement()->Item();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Serial, -1);
    EXPECT_EQ(preview->Grade(), Grade::Legend);
    EXPECT_EQ(preview->Level, 5);
    EXPECT_EQ(preview->Amp, 3);
    EXPECT_EQ(Serials(popup->RankUpListView()->Entries()).front(), 2);  // the list narrowed and starts at the top

    Pick(*popup, {2, 3});
    EXPECT_EQ(Serials(panel->GetSelectedEquipment()), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_TRUE(popup->RankUpButton()->Enabled());
    // Each filled place is worth 0.333, so three give 0.999 and not 1.
    EXPECT_FLOAT_EQ(panel->SliderTarget(), 0.999f);
    driver_->AdvanceFrames(30);

    panel->AddEquipment(MyInfo::Equipments().Get(2));  // a fourth is ignored
    EXPECT_EQ(panel->GetSelectedEquipment().size(), 3u);
    EXPECT_TRUE(popup->RankUpButton()->Enabled());

    // The argument is a place, not a serial. Place 1 holds serial 2, and removing it also drops
    // serial 3 behind it, which leaves the base and its preview.
    panel->OnClickEquipmentElement(1);
    EXPECT_EQ(Serials(panel->GetSelectedEquipment()), (std::vector<int64_t>{1}));
    EXPECT_FALSE(popup->PreviewElement()->IsEmpty());
    EXPECT_FALSE(popup->RankUpButton()->Enabled());
    EXPECT_FLOAT_EQ(panel->SliderTarget(), 0.333f);

    // Without the piece in place 0 there is no base, so the preview goes too.
    panel->OnClickEquipmentElement(0);
    EXPECT_TRUE(panel->GetSelectedEquipment().empty());
    EXPECT_TRUE(popup->PreviewElement()->IsEmpty());
}

// The first pick survives the rank-up, so its level 9 asks for no refund. The pieces after it are
// consumed, and one of them at level 2 is enough.
TEST_F(GearEnhance, TheRefundNoteShowsWhenAConsumedMaterialWasLevelledUp) {
    Own(NewPart("Eq_Parts_Weapon_Std", 9, Grade::Rare), 1);
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Rare), 2);
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Rare), 3);
    Own(NewPart("Eq_Parts_Weapon_Std", 2, Grade::Rare), 4);
    struct Case {
        const char* name;
        std::vector<int64_t> picks;
        bool refund;
    };
    const std::vector<Case> cases = {
        {"only the surviving piece", {1}, false},
        {"two at level 1 after it", {1, 2, 3}, false},
        {"the third at level 2", {1, 2, 4}, true},
        {"two chosen, the second at level 2", {1, 4}, true},
    };
    auto* popup = OpenEnhance<EquipmentEnhancePopup>();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        // Empties the panel filled by the case before; the popup itself stays open through all
        // cases.
        popup->SetPanel(EnhanceType::RankUp, false);
        Pick(*popup, c.picks);
        EXPECT_EQ(popup->IsRefundNoteShown(), c.refund) << c.name;
    }
}

// The button starts a wait as long as the clip, and the request is put together when it ends.
// Taking out the third piece therefore sends two, a piece no longer owned stops the whole request,
// and so does closing the popup.
TEST_F(GearEnhance, RankUpCombinesAfterTheClipWithTheMaterialsHeldThen) {
    for (int64_t serial = 1; serial <= 4; ++serial) Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Rare), serial);
    struct Case {
        const char* name;
        std::function<void(EquipmentEnhancePopup&)> duringTheWait;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"left alone", [](EquipmentEnhancePopup&) {}, {"Parts Combine 1 2 3"}},
        {"a material taken out", [](EquipmentEnhancePopup& popup) { popup.RankUpPanel()->OnClickEquipmentElement(2); }, {"Parts Combine 1 2"}},
        {"a material no longer owned", [](EquipmentEnhancePopup&) { MyInfo::Equipments().Remove(3); }, {}},
        {"the popup closed", [](EquipmentEnhancePopup& popup) { popup.Close(); }, {}},
    };
    for (const Case& c : cases) {
        // The third case removes serial 3, so it is put back for the next.
        if (!MyInfo::Equipments().Get(3)) Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Rare), 3);
        calls_.clear();
        auto* popup = OpenEnhance<EquipmentEnhancePopup>();
        ASSERT_NE(popup, nullptr) << c.name;
        Pick(*popup, {1, 2, 3});
        const float wait = popup->RankUpSeconds();
        EXPECT_FLOAT_EQ(wait, 1.2f);  // the length of the template's rank-up clip
        popup->RankUpButton()->onClick.Invoke();
        // Half the wait must send nothing. A full wait after the change then goes past the end:
        // 0.6 + 1.2 = 1.8 seconds against 1.2.
        driver_->AdvanceFrames(static_cast<int>(wait / 2 / platform::UiTestDriver::kFrameSeconds));
        EXPECT_TRUE(calls_.empty()) << c.name;
        c.duringTheWait(*popup);
        driver_->AdvanceFrames(static_cast<int>(wait / platform::UiTestDriver::kFrameSeconds));
        EXPECT_EQ(calls_, c.calls) << c.name;
        UI::BasePopup::CloseAllPopup();
        driver_->AdvanceFrames(2);
    }
}

TEST_F(GearEnhance, AResultEmptiesThePanelAndAnEventWithoutAPartChangesNothing) {
    for (int64_t serial = 1; serial <= 3; ++serial) Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Rare), serial);
    auto* popup = OpenEnhance<EquipmentEnhancePopup>();
    ASSERT_NE(popup, nullptr);
    Pick(*popup, {1, 2});
    SendEnhancedPart(nullptr);
    EXPECT_EQ(popup->RankUpPanel()->GetSelectedEquipment().size(), 2u);
    // MyInfo is changed before the event, because the list shown after it has to reflect the new
    // stock: pieces 2 and 3 are gone and piece 1 is now Rare_1.
    MyInfo::Equipments().Remove(2);
    MyInfo::Equipments().Remove(3);
    auto made = Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Rare_1), 1);
    SendEnhancedPart(made);
    EXPECT_TRUE(popup->RankUpPanel()->GetSelectedEquipment().empty());
    EXPECT_EQ(Serials(popup->RankUpListView()->Entries()).front(), 1);
}

// The owned part has amp 2, but the card for the current grade shows an unworn piece with amp 0,
// so it is not simply the owned part. The main values are coloured to contrast, the next grade as
// a gain and the current one in the colour for a shortage.
TEST_F(GearEnhance, ThePreviewTapComparesTheNextGradeWithTheGradeBelow) {
    Own(NewPart("Eq_Parts_Weapon_Std", 4, Grade::Epic, 2), 1);
    auto* popup = OpenEnhance<EquipmentEnhancePopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnClick_PreviewSlot();
    EXPECT_FALSE(popup->IsDetailShown());  // nothing to preview yet
    Pick(*popup, {1});
    popup->OnClick_PreviewSlot();
    ASSERT_TRUE(popup->IsDetailShown());
    const auto* next = popup->DescPanel()->ShownItem();
    const auto* current = popup->PrvDescPanel()->ShownItem();
    ASSERT_TRUE(next && current);
    EXPECT_EQ(next->Grade(), Grade::Epic_1);
    EXPECT_EQ(current->Grade(), Grade::Epic);
    EXPECT_EQ(current->Amp, 0);
    EXPECT_FALSE(current->IsEquipped());
    EXPECT_EQ(popup->DescPanel()->MainValueColor(), UI::ColorConstant::PlusValueColor());
    EXPECT_EQ(popup->PrvDescPanel()->MainValueColor(), UI::ColorConstant::NotEnoughColor());
    popup->OnClick_ClosePreviewSlot();
    EXPECT_FALSE(popup->IsDetailShown());
}

TEST_F(GearEnhance, CombineAllAsksWithATickBoxForPartsAndRunesAndWithoutForRelics) {
    for (int64_t serial = 1; serial <= 3; ++serial) {
        Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Rare), serial);
        Own(NewRelic("Eq_Relic_Crown", 1, Grade::Rare), 10 + serial);
    }
    auto* parts = OpenEnhance<EquipmentEnhancePopup>();
    ASSERT_NE(parts, nullptr);
    EXPECT_TRUE(parts->CombineAllButton()->Enabled());
    parts->OnClick_RankUpAll();
    auto* box = dynamic_cast<UI::CheckMessageBox*>(UI::BasePopup::LastPopup());
    ASSERT_NE(box, nullptr);
    // The tick is what makes the request go out with S; the relic box further down has no tick and
    // sends without S.
    box->OnCheckButtonDown();
    box->OnOkButtonDown();
    EXPECT_EQ(calls_, (std::vector<std::string>{"Parts CombineAll with S"}));

    // The first popup, its box and the noted calls are cleared, so what follows comes from the
    // relics alone.
    UI::BasePopup::CloseAllPopup();
    driver_->AdvanceFrames(2);
    calls_.clear();
    auto* relics = OpenEnhance<RelicEnhancePopup>();
    ASSERT_NE(relics, nullptr);
    EXPECT_TRUE(relics->CombineAllButton()->Enabled());
    relics->OnClick_RankUpAll();
    auto* plain = dynamic_cast<UI::MessageBox*>(UI::BasePopup::LastPopup());
    ASSERT_NE(plain, nullptr);
    plain->OnOkButtonDown();
    EXPECT_EQ(calls_, (std::vector<std::string>{"Relic CombineAll without S"}));
}

// Piece 3 has the right kind and grade but is worn, which leaves two for Combine All. Picking by
// hand is wider: there a worn piece counts towards the group.
TEST_F(GearEnhance, CombineAllIsOffWithoutThreeUnwornPiecesOfOneGroup) {
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Rare), 1);
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Rare), 2);
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Rare), 3, "1", 1);
    auto* popup = OpenEnhance<EquipmentEnhancePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->CombineAllButton()->Enabled());
}

TEST_F(GearEnhance, AmplifyingPlaysTheResultOverlayAndCloseReturnsToRankUp) {
    GiveConsume("mat_sc_amply_Parts", 10);
    auto part = Own(NewPart("Eq_Parts_Weapon_Std", 3, Grade::Epic), 1);
    auto* popup = OpenEnhance<EquipmentEnhancePopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnClick_EnhaceTabButton(EnhanceType::Amplifying);
    EXPECT_EQ(popup->ShownType(), EnhanceType::Amplifying);
    EXPECT_EQ(popup->TitleText(), "Amplify");
    popup->ListView()->OnSelectSlot(part);
    ASSERT_EQ(popup->SelectedItem(), part);
    EXPECT_NE(popup->PrvDescPanel()->ProbabilityText(), "");
    popup->OnClickAmplifying(part);
    EXPECT_EQ(calls_, (std::vector<std::string>{"Parts Amplify 1"}));

    // Success and failure run back to back without closing the overlay, so the second result has
    // to replace the state of the first.
    for (bool success : {true, false}) {
        // A copy is a new object, so the comparison with grown shows that the popup takes the
        // piece from the event and does not keep part.
        auto grown = std::make_shared<Part>(*part);
        auto param = std::make_shared<QARVO::EventDisp::OnAmplifyingEquipmentParam>();
        param->IsSuccess = success;
        param->NewEquipment = grown;
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnAmplifyingEquipment, param);
        ASSERT_TRUE(popup->AmplifyingAnimator()->Owner().ActiveSelf());
        EXPECT_TRUE(popup->AmplifyingAnimator()->IsInState(success ? "Success" : "Fail"));
        EXPECT_EQ(popup->SelectedItem(), grown);
        EXPECT_EQ(popup->ShownType(), EnhanceType::Amplifying);
    }

    popup->OnClick_EnhaceTabButton(EnhanceType::Amplifying);  // the tab shown: nothing changes
    EXPECT_NE(popup->SelectedItem(), nullptr);
    // From this tab Close goes back to rank-up and clears the selection, while the popup stays on
    // top.
    popup->Close();
    EXPECT_EQ(popup->ShownType(), EnhanceType::RankUp);
    EXPECT_EQ(popup->SelectedItem(), nullptr);
    EXPECT_EQ(UI::BasePopup::LastPopup(), popup);
}

TEST_F(GearEnhance, CarvingAsksForNewSubStatsAndARuneEventInTheTabPlaysTheCarving) {
    GiveGold(100000);
    auto rune = Own(NewRune("Eq_Rune_Attack", 3, Grade::Epic, {"Sub_Rune_Attack_Common"}), 1);
    auto* popup = OpenEnhance<RuneEnhancePopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnClick_EnhaceTabButton(EnhanceType::Carving);
    popup->ListView()->OnSelectSlot(rune);
    driver_->AdvanceFrames(2);
    ASSERT_NE(popup->CarvingButton(), nullptr);
    EXPECT_TRUE(popup->CarvingButton()->Owner().ActiveInHierarchy());
    popup->CarvingButton()->onClick.Invoke();
    EXPECT_EQ(calls_, (std::vector<std::string>{"Rune Carve 1"}));

    auto carved = std::make_shared<Rune>(*rune);
    carved->SubStatIds = {"Sub_Rune_Hp_Common"};
    auto param = std::make_shared<QARVO::EventDisp::OnEnhanceEquipmentParam>();
    // The same event type serves parts and runes. With NewRune set, the carving tab moves its
    // selection to the new rune, whereas the rank-up panel empties on a result.
    param->NewRune = carved;
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnEnhanceEquipment, param);
    EXPECT_EQ(popup->SelectedItem(), carved);
    EXPECT_EQ(popup->PrvDescPanel()->ShownItem(), carved.get());
    EXPECT_EQ(popup->ShownType(), EnhanceType::Carving);
}

}  // namespace
