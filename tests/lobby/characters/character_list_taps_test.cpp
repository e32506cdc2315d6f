#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character_screens_fixture.h"
#include "lobby/characters/info/character_info_popup.h"
#include "lobby/characters/select/character_select_popup.h"
#include "platform/ui/ui_node.h"

namespace {

using QARVO::Lobby::CharacterPanel::Info::CharacterInfoPopup;
using QARVO::Lobby::CharacterPanel::Select::CharacterSelectPopup;
using QARVO::Lobby::CharacterPanel::Select::CharacterSelectType;

class CharacterListTapsTest : public CharacterScreensFixture {
protected:
    void SetUp() override {
        MakeBackdrop();
        LoadDesign();
        Own("4", 0, 3, 1);
        Own("5", 0, 2);
    }
};

// A list shown by the game: its cells in order, each with the character it stands for, and the
// character the list's screen shows as picked after a tap.
struct ShownList {
    std::vector<const platform::SceneObject*> cells;
    std::vector<std::string> ids;
    std::function<std::string()> picked;
};

struct ListTapCase {
    const char* name;
    // Opens the list's screen; `picked` takes what the character picker hands its caller.
    std::function<ShownList(std::string& picked)> open;
};

// A finger on the second cell of a character list, found by the cell's own node path as any widget
// is, picks that cell's character, not the first cell's.
TEST_F(CharacterListTapsTest, ATapByPathReachesTheSecondCellOfEachList) {
    const std::vector<ListTapCase> cases = {
        {"the character picker",
         [this](std::string& picked) {
             CharacterSelectPopup::Show(CharacterSelectType::Parts, "", [&picked](const auto& character) { picked = character->Id; });
             CharacterSelectPopup* popup = WaitForPopup<CharacterSelectPopup>();
             if (!popup || !WaitUntil([popup] { return !popup->Sequence().IsActive(); }, "the picker's entrance")) return ShownList{};
             ShownList shown;
             for (const auto* element : popup->Elements()) {
                 shown.cells.push_back(&element->Owner());
                 shown.ids.push_back(element->Character()->Id);
             }
             shown.picked = [&picked] { return picked; };
             return shown;
         }},
        {"the info popup's strip",
         [this](std::string&) {
             CharacterInfoPopup::Show(CharacterSlotType::Slot1, "4");
             CharacterInfoPopup* popup = WaitForPopup<CharacterInfoPopup>();
             if (!popup) return ShownList{};
             driver_->AdvanceSeconds(0.5);
             ShownList shown;
             for (const auto* slot : popup->GetMIniSlotView()->Elements()) {
                 shown.cells.push_back(&slot->Owner());
                 shown.ids.push_back(slot->CharacterId());
             }
             shown.picked = [popup] { return popup->CurrentCharacter()->Id; };
             return shown;
         }},
    };
    for (const ListTapCase& c : cases) {
        std::string picked;
        const ShownList shown = c.open(picked);
        ASSERT_GE(shown.cells.size(), 2u) << c.name;
        const std::string second = platform::NodePath(*shown.cells[1]);
        EXPECT_NE(platform::NodePath(*shown.cells[0]), second) << c.name;
        ASSERT_NE(shown.ids[0], shown.ids[1]) << c.name;
        ASSERT_TRUE(driver_->ClickNode(second)) << c.name;
        driver_->AdvanceFrames(2);
        EXPECT_EQ(shown.picked(), shown.ids[1]) << c.name;
        UI::BasePopup::CloseAllPopup();
        ASSERT_TRUE(WaitUntil([] { return UI::BasePopup::IsPopupAllClosed(); }, "every popup closed")) << c.name;
    }
}

}  // namespace
