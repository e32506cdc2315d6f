/*
 * Flies goods icons into the lobby's bag on a small view built from an inline template, and checks
 * when the bag image shows and when it hides again. The fixture builds the view, the flight tests
 * start flights on it, and the game loop is stepped by hand so that the end callbacks arrive at
 * known moments. Those callbacks append to one list, so its order tells which flight ended first.
 * The last test checks the static mapping from material kind to icon kind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assembly/lobby/lobby_component_types.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "lobby/shell/top/ui_move_icons.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/templates/ui_template.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "support/frames.h"

namespace {

using QARVO::Lobby::MainView::Top::UIMoveIcons;

// The underscored values are names of nodes in the children list, so a node renamed there must be
// renamed here too. Bag carries the Image whose visibility the tests watch.
constexpr const char* kFlightView = R"({"name": "Icons", "components": [{"type": "UIMoveIcons", "_root": "Root", "_start": "Start", "_bagImage": "Bag"}],
    "children": [{"name": "Root"}, {"name": "Start"}, {"name": "Bag", "components": [{"type": "Image"}]}]})";

// The flying-icon view alone, with the ends of its flights written down.
class LobbyBagFlights : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    // The component types are registered before the template is built because the template names
    // UIMoveIcons and Image as text. If parsing fails, icons stays null, which the flight tests
    // assert on first.
    LobbyBagFlights() {
        QARVO::EventDisp::EventDispatcher::Instance().Release();
        QARVO::Lobby::RegisterComponentTypes();
        auto made = platform::UiTemplate::Parse("Icons", kFlightView);
        icons = made ? made->Instantiate<UIMoveIcons>(nullptr) : nullptr;
    }

    bool BagShown() const { return icons->BagImage()->Owner().ActiveSelf(); }
    // Sixty frames count as one second and the cast drops any fraction of a frame: 0.5 runs 30
    // frames.
    void Seconds(double seconds) { loop.RunFrames(static_cast<int>(seconds * 60), kFrame); }

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
    UIMoveIcons* icons = nullptr;
    std::vector<const char*> ends;
};

TEST_F(LobbyBagFlights, TheBagImageStaysUpUntilTheLastFlightIntoTheBagEnds) {
    ASSERT_NE(icons, nullptr);
    ASSERT_NE(icons->BagImage(), nullptr);
    EXPECT_FALSE(BagShown()) << "hidden until goods fly";

    // Souls start at 0 s and the rune at 1 s. The check after 2.2 more seconds falls at 3.2 s,
    // when only the souls have ended, and the last one at 5.7 s.
    icons->ShowMaterial(nullptr, MaterialType::Soul, 3, {}, [this] { ends.push_back("souls"); });
    Seconds(1.0);
    icons->ShowEquipment(nullptr, MoveIconType::Rune, 1, {}, [this] { ends.push_back("rune"); });
    EXPECT_TRUE(BagShown());
    EXPECT_EQ(icons->MaterialSequenceCount(), 2);

    Seconds(2.2);  // the first flight has landed, the second not yet
    EXPECT_EQ(ends, std::vector<const char*>{"souls"});
    EXPECT_TRUE(BagShown()) << "still waiting for the rune";

    Seconds(2.5);
    EXPECT_EQ(ends, (std::vector<const char*>{"souls", "rune"}));
    EXPECT_EQ(icons->MaterialSequenceCount(), 0);
    EXPECT_FALSE(BagShown()) << "faded out after the last flight";
    EXPECT_EQ(icons->FlyingIconCount(), 0);
}

TEST_F(LobbyBagFlights, AnEmptyFlightIntoTheBagOnlyRunsItsCallbacksAndLetsTheBagGo) {
    ASSERT_NE(icons, nullptr);
    int starts = 0;
    // With an amount of 0 both callbacks run inside the call itself, so the counts are checked
    // before any frame is run.
    icons->ShowMaterial(nullptr, MaterialType::Key, 0, [&starts] { ++starts; }, [this] { ends.push_back("none"); });
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(icons->MaterialSequenceCount(), 0);
    EXPECT_EQ(icons->FlyingIconCount(), 0);
    Seconds(0.5);
    EXPECT_FALSE(BagShown());
}

TEST_F(LobbyBagFlights, MaterialsFlyAsTheirKind) {
    EXPECT_EQ(UIMoveIcons::MaterialIconType(MaterialType::Key), MoveIconType::Key);
    EXPECT_EQ(UIMoveIcons::MaterialIconType(MaterialType::Soul), MoveIconType::Soul);
    for (MaterialType other : {MaterialType::Scroll, MaterialType::Ticket, MaterialType::Coin, MaterialType::Undefined}) {
        EXPECT_EQ(UIMoveIcons::MaterialIconType(other), MoveIconType::Material);
    }
}

}  // namespace
