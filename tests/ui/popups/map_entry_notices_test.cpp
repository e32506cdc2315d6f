/*
 * Tests the notices shown on entering a map, through the widgets they produce. A refusal has to
 * appear as text in the system message panel, and the combine offer has to open a tick-box message
 * box whose OK calls the matching gear hook with the tick's state. Expected texts come from the
 * locale manager, so a change of wording in the content does not break the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/map_entry_notices.h"
#include "foundation/locale/code_locale_manager.h"
#include "platform/ui/ui_node.h"
#include "popups_fixture.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/message_box/check_message_box.h"
#include "ui/widgets/qv_text.h"

namespace {

class MapEntryNoticesOnScreen : public PopupsFixture {
protected:
    UI::MapEntryNotices notices_;
};

TEST_F(MapEntryNoticesOnScreen, ARefusalIsAnImmediateToast) {
    const std::vector<LocaleArg> args{"Sage", 10};
    // The same arguments go into the expected text below, so the check also covers their being
    // filled in.
    notices_.ShowToast(CodeLocale::Service_UI_Map_LockCharacterLevel, args);
    driver_->AdvanceFrames(1);
    platform::SceneObject* text = platform::FindNodeInScene("SystemMessagePanel/ImmediateSlot/View/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->ActiveInHierarchy());
    EXPECT_EQ(text->GetComponent<QvText>()->GetText(), CodeLocaleManager::GetValue(CodeLocale::Service_UI_Map_LockCharacterLevel, args));
}

// Parts is confirmed with the tick and Rune without it. Every combination of hook and flag writes
// a different string, so a wrong kind, a wrong flag or a second call all show up in the
// comparison.
TEST_F(MapEntryNoticesOnScreen, TheCombineOfferHandsTheTickToTheGearService) {
    struct Case {
        IMapEntryNotices::CombineKind kind;
        bool tick;
        std::vector<std::string> combined;
    };
    for (const Case& c : {Case{IMapEntryNotices::CombineKind::Parts, true, {"parts S-rank"}},
                          Case{IMapEntryNotices::CombineKind::Rune, false, {"runes"}}}) {
        std::vector<std::string> combined;
        // The hooks write into this pass's own vector by reference, so they are installed anew in
        // each pass.
        UI::UiNeighbours::Installed().CombineEquipmentAll = [&combined](bool s) { combined.push_back(s ? "parts S-rank" : "parts"); };
        UI::UiNeighbours::Installed().CombineRuneAll = [&combined](bool s) { combined.push_back(s ? "runes S-rank" : "runes"); };
        notices_.OfferCombineAll(c.kind);
        auto* box = dynamic_cast<UI::CheckMessageBox*>(UI::BasePopup::LastPopup());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->IsFullPopup());
        EXPECT_TRUE(box->IsShowLobby());
        EXPECT_FALSE(platform::FindNode(box->Owner(), "Panel/Close")->ActiveSelf());
        EXPECT_EQ(platform::FindNode(box->Owner(), "Panel/Message")->GetComponent<QvText>()->GetText(),
                  CodeLocaleManager::GetValue(CodeLocale::Service_UI_CombineAll));
        // The box opens unticked, so a single click passes true and no click passes false.
        if (c.tick) {
            ASSERT_TRUE(driver_->ClickNode("FullPopupCanvas/CheckMessageBox/Panel/Check"));
        }
        ASSERT_TRUE(driver_->ClickNode("FullPopupCanvas/CheckMessageBox/Panel/Buttons/Ok"));
        EXPECT_EQ(combined, c.combined);
        // The next pass looks for its box under the same node path, so the closed one gets a frame
        // to go first.
        driver_->AdvanceFrames(1);
    }
}

}  // namespace
