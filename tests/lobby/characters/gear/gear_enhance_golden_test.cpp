/*
 * Compares the enhance popups for parts, runes and relics with stored screens. One fixed stock is
 * built in the constructor, so a change to it can alter several pictures at once. Each test opens
 * a popup, picks pieces through the list's own handler, lets animations run for a fixed number of
 * frames and then calls ExpectScreen; the frame counts are therefore part of the expected result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gear_fixture.h"
#include "lobby/characters/gear/gear_enhance_popups.h"
#include "player/combine/combine_helper.h"

namespace {

using QARVO::Lobby::Equipments::EquipmentEnhancePopup;
using QARVO::Lobby::Relics::RelicEnhancePopup;
using QARVO::Lobby::Runes::RuneEnhancePopup;

// A stock of parts, runes and relics with groups ready to combine, scrolls and gold.
class GoldenEnhance : public GearFixture {
protected:
    GoldenEnhance() {
        MakeBackdrop();
        GiveGold(250000);
        GiveConsume("mat_sc_amply_Parts", 12);
        GiveConsume("mat_sc_amply_Rune", 6);
        // Serials 1 to 3 form a group of three Epic weapons, the first of them worn; the first
        // test picks all three.
        Own(NewPart("Eq_Parts_Weapon_Std", 7, Grade::Epic, 2), 1, "1", 1);
        Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Epic), 2);
        Own(NewPart("Eq_Parts_Weapon_Std", 3, Grade::Epic), 3);
        Own(NewPart("Eq_Parts_Armor_S1", 2, Grade::Unique), 4);
        for (int64_t serial = 5; serial < 9; ++serial) Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Rare), serial);
        Own(NewRune("Eq_Rune_Attack", 4, Grade::Epic, {"Sub_Rune_Attack_Common", "Sub_Rune_Hp_Common"}), 20);
        Own(NewRune("Eq_Rune_Hp", 1, Grade::Epic), 21);
        Own(NewRune("Eq_Rune_Crit", 1, Grade::Rare), 22);
        Own(NewRelic("Eq_Relic_Crown", 2, Grade::Legend), 30);
        Own(NewRelic("Eq_Relic_Compass", 1, Grade::Legend), 31);
        Own(NewRelic("Eq_Relic_Lantern", 1, Grade::Epic), 32);
        // The combine tables are worked out from the pieces held, so they are refreshed after the
        // last Own.
        EnhanceHelper::CombineHelper::RefreshPartsData();
        EnhanceHelper::CombineHelper::RefreshRuneData();
        EnhanceHelper::CombineHelper::RefreshRelicData();
    }

    template <class TPopup>
    TPopup* OpenEnhance() {
        TPopup::Show(EnhanceType::RankUp);
        EXPECT_NE(WaitForPopup<TPopup>(), nullptr);
        driver_->AdvanceFrames(20, 0.1);  // the grid's slots fade in one after another
        return dynamic_cast<TPopup*>(UI::BasePopup::LastPopup());
    }
    template <class TPopup>
    static void Pick(TPopup& popup, const std::vector<int64_t>& serials) {
        for (int64_t serial : serials) {
            // Entries is copied, so the loop does not walk a list that OnSelectSlot replaces. Null
            // entries are skipped, and a serial that is not listed picks nothing and raises no
            // failure.
            const auto entries = popup.RankUpListView()->Entries();  // a pick rebuilds the list
            for (const auto& entry : entries) {
                if (entry && entry->Serial == serial) {
                    popup.RankUpListView()->OnSelectSlot(entry);
                    break;
                }
            }
        }
    }
};

TEST_F(GoldenEnhance, PartsRankUpWithThreeMaterialsAndThenTheComparison) {
    auto* popup = OpenEnhance<EquipmentEnhancePopup>();
    ASSERT_NE(popup, nullptr);
    ExpectScreen("enhance_parts_rank_up");
    Pick(*popup, {1, 2, 3});
    // Twenty frames of 0.05 seconds give the filled panel one second before the picture.
    driver_->AdvanceFrames(20, 0.05);
    ExpectScreen("enhance_parts_rank_up_full");
    popup->OnClick_PreviewSlot();
    driver_->AdvanceFrames(2);
    ExpectScreen("enhance_parts_rank_up_preview");
}

TEST_F(GoldenEnhance, PartsAmplifyingWithTheSuccessOverlay) {
    auto* popup = OpenEnhance<EquipmentEnhancePopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnClick_EnhaceTabButton(EnhanceType::Amplifying);
    driver_->AdvanceFrames(20, 0.1);
    popup->ListView()->OnSelectSlot(MyInfo::Equipments().Get(1));
    driver_->AdvanceFrames(2);
    ExpectScreen("enhance_parts_amplifying");
    // No service answers here, so the test sends the result event itself. The part is the owned
    // one, unchanged; IsSuccess picks the overlay.
    auto param = std::make_shared<QARVO::EventDisp::OnAmplifyingEquipmentParam>();
    param->IsSuccess = true;
    param->NewEquipment = MyInfo::Equipments().Get(1);
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnAmplifyingEquipment, param);
    driver_->AdvanceFrames(30);
    ExpectScreen("enhance_parts_amplify_success");
}

TEST_F(GoldenEnhance, RuneCarvingTab) {
    auto* popup = OpenEnhance<RuneEnhancePopup>();
    ASSERT_NE(popup, nullptr);
    ExpectScreen("enhance_rune_rank_up");
    popup->OnClick_EnhaceTabButton(EnhanceType::Carving);
    driver_->AdvanceFrames(20, 0.1);
    // Rune 20 is the one given two sub stats, so the carving card has lines to show.
    popup->ListView()->OnSelectSlot(MyInfo::Runes().Get(20));
    driver_->AdvanceFrames(2);
    ExpectScreen("enhance_rune_carving");
}

TEST_F(GoldenEnhance, RelicRankUpWithOneMaterial) {
    auto* popup = OpenEnhance<RelicEnhancePopup>();
    ASSERT_NE(popup, nullptr);
    // A single pick leaves the panel partly filled; relic 31, of the same grade, is held as a
    // further material.
    Pick(*popup, {30});
    driver_->AdvanceFrames(20, 0.05);
    ExpectScreen("enhance_relic_rank_up");
}

}  // namespace
