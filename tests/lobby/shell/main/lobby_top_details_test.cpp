/*
 * Tests two parts of the lobby's top bar on a small template instead of the whole scene. The
 * fixture parses the template into a LobbyTopMain, and the tests fill the MyInfo cache and then
 * make the bar look at it, either through SetData or by sending a message through the
 * EventDispatcher. What the widgets then show is compared as text, so number formatting is covered
 * too. The cache has to be filled before the bar is told to refresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assembly/lobby/lobby_component_types.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "lobby/shell/top/character_soul_element.h"
#include "lobby/shell/top/lobby_top_main.h"
#include "lobby/shell/top/money_detail.h"
#include "lobby_main_tables.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/templates/ui_template.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/money.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "support/frames.h"

namespace {

using QARVO::EventDisp::EventDpType;
using QARVO::Lobby::MainView::Top::CharacterSoulElement;
using QARVO::Lobby::MainView::Top::LobbyTopMain;
namespace TopDB = QARVO::Model::DB;

// A top bar holding only the soul-stone count and the money detail.
constexpr const char* kSoulBar = R"({"name": "Top", "components": [{"type": "LobbyTopMain", "_elements": ["Soul"], "_moneyDetail": "Detail"}],
    "children": [
      {"name": "Soul", "components": [{"type": "CharacterSoulElement", "_topInfoType": "CharacterSoul", "_icon": "Soul/Icon", "_value": "Soul/Value"}],
       "children": [{"name": "Icon", "components": [{"type": "Image"}]}, {"name": "Value", "components": [{"type": "QvText"}]}]},
      {"name": "Detail", "components": [{"type": "MoneyDetail", "_paidText": "Detail/Paid", "_freeText": "Detail/Free", "_addButton": "Detail/Add"}],
       "children": [{"name": "Paid", "components": [{"type": "Text"}]}, {"name": "Free", "components": [{"type": "Text"}]},
                    {"name": "Add", "components": [{"type": "Image"}, {"type": "Button"}]}]}]})";

class LobbyTopDetails : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    static void SetUpTestSuite() { ASSERT_TRUE(LoadLobbyMainTables()); }

    // The dispatcher is released before the new bar is made, so listeners left by an earlier bar
    // do not answer this test's messages. Component types are registered before Instantiate,
    // because the template names them as text. A template that fails to parse leaves bar null,
    // which the tests assert first.
    LobbyTopDetails() {
        QARVO::EventDisp::EventDispatcher::Instance().Release();
        QARVO::Lobby::RegisterComponentTypes();
        auto made = platform::UiTemplate::Parse("Top", kSoulBar);
        bar = made ? made->Instantiate<LobbyTopMain>(nullptr) : nullptr;
        loop.RunFrames(1, kFrame);
    }

    // Gives null when the bar has no element for CharacterSoul or when that element is of another
    // type, so the test asserts it before reading from it.
    CharacterSoulElement* Soul() const { return dynamic_cast<CharacterSoulElement*>(bar->Element(TopInfoType::CharacterSoul)); }
    // Stores the character under its id and returns the same shared object, so a test can also put
    // it into the party.
    static std::shared_ptr<TopDB::Character> Own(const std::string& id, uint8_t rank) {
        auto character = std::make_shared<TopDB::Character>(id);
        character->Rank = rank;
        MyInfo::Characters().Set(id, character);
        return character;
    }
    // Sets the count of a stone and does not add to it: a second call with the same id replaces
    // the first record.
    static void Hold(const std::string& id, int32_t count) { MyInfo::Consumes().Set(id, std::make_shared<TopDB::Consume>(id, count)); }

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
    LobbyTopMain* bar = nullptr;
};

TEST_F(LobbyTopDetails, TheJewelDetailShowsThePaidAndFreePartsUntilAddClosesIt) {
    ASSERT_NE(bar, nullptr);
    auto* detail = bar->Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->Owner().ActiveSelf()) << "hidden until asked for";
    // The free part comes before the paid part in this constructor: 35 is shown as free and 1200
    // as paid, with a comma for the thousands.
    MyInfo::Monies().Set(MoneyType::Jewel, std::make_shared<TopDB::Money>(MoneyType::Jewel, 35, 1200));

    // The message carries no parameter, and the detail then shows the jewels.
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(EventDpType::OnShowMoneyDetail);

    EXPECT_TRUE(detail->Owner().ActiveSelf());
    EXPECT_EQ(detail->ShownType(), MoneyType::Jewel);
    EXPECT_EQ(detail->PaidText(), "1,200");
    EXPECT_EQ(detail->FreeText(), "35");
    detail->OnClick_Add();
    EXPECT_FALSE(detail->Owner().ActiveSelf());
}

// Whose stones the element counts and which rank-up row names them.
TEST_F(LobbyTopDetails, TheSoulCountFollowsTheShownCharactersNextRankUp) {
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(Soul(), nullptr);
    // At rank 1 the next rank is 2, whose row has the prefix "Soul_B_". With the character id "1"
    // appended, the stone is "Soul_B_1".
    Own("1", 1);
    Hold("Soul_B_1", 4);
    bar->SetData(false);
    EXPECT_EQ(Soul()->SoulId(), "Soul_B_1") << "with no party, the starting character's next rank";
    EXPECT_EQ(Soul()->ValueText(), "4");

    auto member = Own("12", 1);
    // Once the party has a member, its stones replace those of character "1", although "1" is
    // still owned. The count of 1234 also checks the thousands comma.
    MyInfo::EquippedCharacters().Set(1, member);
    Hold("Soul_B_12", 1234);
    bar->SetData(false);
    EXPECT_EQ(Soul()->SoulId(), "Soul_B_12") << "the party's first member";
    EXPECT_EQ(Soul()->ValueText(), "1,234");

    // A character the player does not own yet shows the stones of its unlock, of which it holds none.
    auto param = std::make_shared<QARVO::EventDisp::RefreshTopCharacterSoulParam>();
    // Character "30" exists just in the parameter and is not put into MyInfo. Rank 1 therefore
    // picks the row of rank 1 itself, not of rank 2, and the stone is "Soul_A_30" instead of
    // "Soul_B_30".
    param->Character = std::make_shared<TopDB::Character>("30");
    param->Character->Rank = 1;
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(EventDpType::OnRefreshCharacterSoul, param);
    EXPECT_EQ(Soul()->SoulId(), "Soul_A_30");
    EXPECT_EQ(Soul()->ValueText(), "0");
}

}  // namespace
