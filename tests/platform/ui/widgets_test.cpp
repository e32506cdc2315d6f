/*
 * Checks how buttons, toggles, sliders and input fields react to pointer, text and key input, and
 * how the back key reaches game code. The tests place widgets at the centre of one canvas and feed
 * input straight into the UI's event system, so most need no frame to run. Listeners append to
 * local lists or counters, which lets a test check the number and order of notifications as well
 * as the final state. Tests of the back key do advance frames, because that key is reported per
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_node.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

class Widgets : public UiFixture {
protected:
    Widgets() : canvas_(MakeCanvas("Canvas")) {}

    // UI space: the centre of the screen plus an offset.
    static Vector2 At(Vector2 offset) { return Canvas::ScreenSize() / 2 + offset; }

    // The listener holds a reference to `clicks`, so the caller's counter has to stay alive as
    // long as the button can be clicked.
    Button& MakeButton(const char* name, SceneObject& parent, int& clicks) {
        Button& button = MakeImageNode(name, parent, {0, 0}, {200, 100}).AddComponent<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Plays one whole gesture with pointer 0. The move before the release lets the event system
    // see the pointer leave or enter a widget, as it would with real input.
    void Press(Vector2 down, Vector2 up) {
        ui_->Events().PointerDown(0, At(down));
        ui_->Events().PointerMove(0, At(up));
        ui_->Events().PointerUp(0, At(up));
    }

    SceneObject& canvas_;
};

// Offsets count from the centre of the 200 x 100 button, which reaches 50 units up. A point at (0,
// 300) is therefore outside, and (5, 5) is inside.
struct ClickCase {
    const char* name;
    Vector2 down;
    Vector2 up;
    bool interactable;
    int clicks;
};

const ClickCase kClicks[] = {
    {"ReleasedInside", {0, 0}, {5, 5}, true, 1},
    {"ReleasedOutside", {0, 0}, {0, 300}, true, 0},
    {"PressedOutsideReleasedInside", {0, 300}, {0, 0}, true, 0},
    {"NotInteractable", {0, 0}, {0, 0}, false, 0},
};

class ButtonClicks : public Widgets, public testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, OnlyOnReleaseInsideWhileInteractable) {
    int clicks = 0;
    MakeButton("Button", canvas_, clicks).SetInteractable(GetParam().interactable);
    Press(GetParam().down, GetParam().up);
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonClicks, testing::ValuesIn(kClicks),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// Stands in for a scroll view: takes drags.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    // Records the vertical step since the previous pointer position, cut to a whole number, so the
    // test can compare plain strings.
    void OnDrag(PointerEventData& event) override { events.push_back("drag " + std::to_string(static_cast<int>(event.delta.y))); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }

    std::vector<std::string> events;
};

TEST_F(Widgets, ADragThatBeginsOnAButtonGoesToTheScrollViewAndCancelsTheClick) {
    SceneObject& scroll = MakeImageNode("Scroll", canvas_, {0, 0}, {600, 600});
    DragRecorder& drags = scroll.AddComponent<DragRecorder>();
    int clicks = 0;
    Button& button = MakeButton("Button", scroll, clicks);
    ui_->Events().PointerDown(0, At({0, 0}));
    EXPECT_TRUE(button.IsPressed());
    // Four units are too little to count as a drag, so the button keeps its press and the recorder
    // hears nothing.
    ui_->Events().PointerMove(0, At({0, 4}));
    EXPECT_TRUE(drags.events.empty());
    // This move starts the drag and takes the press away from the button. The first step reported
    // is 30 - 4 = 26, counted from the last move and not from where the pointer went down.
    ui_->Events().PointerMove(0, At({0, 30}));
    EXPECT_FALSE(button.IsPressed());
    ui_->Events().PointerMove(0, At({0, 20}));
    // The release is back over the button, yet no click follows because the drag cancelled it. The
    // jump from 20 to 0 adds no drag event either, just the end.
    ui_->Events().PointerUp(0, At({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(drags.events, (std::vector<std::string>{"begin", "drag 26", "drag -10", "end"}));
}

TEST_F(Widgets, ToggleFlipsOnClickAndShowsItsGraphicWhileOn) {
    SceneObject& node = MakeImageNode("Toggle", canvas_, {0, 0}, {100, 100});
    Image& check = *MakeImageNode("Check", node, {0, 0}, {50, 50}).GetComponent<Image>();
    Toggle& toggle = node.AddComponent<Toggle>();
    toggle.SetGraphic(&check);
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // The toggle starts off, and attaching the graphic is enough to hide it.
    EXPECT_FALSE(check.Enabled());
    Press({0, 0}, {0, 0});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    // The graphic follows this change too, but the listener is not called, so the list keeps its
    // single entry from the click.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.Enabled());
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

struct SliderCase {
    const char* name;
    SliderDirection direction;
    bool wholeNumbers;
    Vector2 press;
    float value;
};

// A 400 x 40 slider at the centre, from 0 to 10.
const SliderCase kSliders[] = {
    {"LeftToRight", SliderDirection::LeftToRight, false, {100, 0}, 7.5f},
    {"RightToLeft", SliderDirection::RightToLeft, false, {100, 0}, 2.5f},
    {"WholeNumbersRound", SliderDirection::LeftToRight, true, {-110, 0}, 2},
    {"BottomToTopReadsHeight", SliderDirection::BottomToTop, false, {0, 10}, 7.5f},
};

// The value is the pointer's share of the slider's length times 10. At x = 100 that is (100 + 200)
// / 400 = 0.75, so 7.5, or 2.5 when the direction is reversed. At x = -110 it is 2.25, which
// rounds to 2. Vertically the length is the height of 40, so y = 10 gives 30 / 40 and again 7.5.
class SliderPresses : public Widgets, public testing::WithParamInterface<SliderCase> {};

TEST_P(SliderPresses, SetTheValueWhereThePointerIs) {
    SceneObject& node = MakeImageNode("Slider", canvas_, {0, 0}, {400, 40});
    Slider& slider = node.AddComponent<Slider>();
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(GetParam().wholeNumbers);
    slider.SetDirection(GetParam().direction);
    // Pressing and releasing on one spot shows that the value jumps to the pointer without a drag.
    Press(GetParam().press, GetParam().press);
    EXPECT_FLOAT_EQ(slider.Value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderPresses, testing::ValuesIn(kSliders),
                         [](const testing::TestParamInfo<SliderCase>& info) { return std::string(info.param.name); });

TEST_F(Widgets, SliderClampsNotifiesOnChangeAndMovesItsFillAndHandle) {
    SceneObject& node = MakeImageNode("Slider", canvas_, {0, 0}, {400, 40});
    RectTransform& fill = CreateUiNode("Fill", &node);
    RectTransform& handle = CreateUiNode("Handle", &node);
    Slider& slider = node.AddComponent<Slider>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float value) { changes.push_back(value); });
    slider.SetValue(0.25f);
    // The range here is the initial 0 to 1, so 5 is clamped and reported as 1. Setting 1
    // afterwards changes nothing and is not reported.
    slider.SetValue(5);
    slider.SetValue(1);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1}));
    // Fill and handle follow the value through their anchors, as a fraction of the range: the
    // fill's far edge and the handle both stand at 1.
    EXPECT_EQ(fill.AnchorMax().x, 1);
    EXPECT_EQ(handle.AnchorMin().x, 1);
}

class InputFields : public Widgets {
protected:
    InputFields() {
        SceneObject& node = MakeImageNode("Field", canvas_, {0, 0}, {400, 80});
        Text& text = CreateUiNode("Text", &node).Owner().AddComponent<Text>();
        placeholder_ = &CreateUiNode("Placeholder", &node).Owner().AddComponent<Text>();
        field_ = &node.AddComponent<InputField>();
        field_->SetTextComponent(&text);
        field_->SetPlaceholder(placeholder_);
        // Both listeners write to one log, so a test can check which of the two came first.
        field_->onSubmit.AddListener([this](const std::string& text) { log_.push_back("submit " + text); });
        field_->onEndEdit.AddListener([this](const std::string& text) { log_.push_back("end " + text); });
    }

    // The field ends its editing when the loop tears it down, after this fixture's log is gone.
    ~InputFields() override {
        field_->onSubmit.RemoveAllListeners();
        field_->onEndEdit.RemoveAllListeners();
    }

    // A press at the centre lands on the field and gives it the focus that text and edit keys
    // need.
    void Focus() { Press({0, 0}, {0, 0}); }

    InputField* field_ = nullptr;
    Text* placeholder_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(InputFields, TypingNeedsFocusAndKeepsToOneLineAndTheLimit) {
    field_->SetCharacterLimit(5);
    // Without focus the text is dropped, not kept for later.
    ui_->Events().TextInput("ignored");
    EXPECT_EQ(field_->GetText(), "");
    Focus();
    ASSERT_TRUE(field_->IsFocused());
    // The line break is left out, which gives four characters. The limit of 5 then has room for
    // one of the two Korean characters, and it counts characters: the result takes seven bytes in
    // UTF-8.
    ui_->Events().TextInput("ab\ncd");
    ui_->Events().TextInput("한글");
    EXPECT_EQ(field_->GetText(), "abcd한");
    EXPECT_EQ(field_->TextComponent()->GetText(), "abcd한");
    EXPECT_FALSE(placeholder_->Enabled());
}

TEST_F(InputFields, BackspaceRemovesOneWholeCharacter) {
    Focus();
    ui_->Events().TextInput("a한");
    // The last character takes three bytes in UTF-8. Removing a single byte would leave broken
    // text behind.
    ui_->Events().PressEditKey(EditKey::Backspace);
    EXPECT_EQ(field_->GetText(), "a");
}

TEST_F(InputFields, PlayerTextIsShownInPlainMode) {
    Focus();
    ui_->Events().TextInput("<color=#FF0000>x</color>");
    // Tags a player types must show as typed and not colour the text.
    EXPECT_FALSE(field_->TextComponent()->RichText());
}

TEST_F(InputFields, EnterSubmitsAndEndsEditing) {
    Focus();
    ui_->Events().TextInput("name");
    ui_->Events().PressEditKey(EditKey::Enter);
    EXPECT_FALSE(field_->IsFocused());
    // Submitting comes before the end of editing, and both carry the text. Leaving the field by
    // pressing elsewhere gives the end alone.
    EXPECT_EQ(log_, (std::vector<std::string>{"submit name", "end name"}));
}

TEST_F(InputFields, PressingElsewhereEndsEditing) {
    Focus();
    ui_->Events().TextInput("x");
    // The field is 80 units high, so 500 above the centre is well outside it.
    Press({0, 500}, {0, 500});
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_EQ(log_, (std::vector<std::string>{"end x"}));
}

TEST_F(InputFields, PasteTakesTheClipboard) {
    // Pasted text follows the same one-line rule as typing: the break is dropped and the words
    // join up.
    Clipboard::SetText("pasted\ntext");
    Focus();
    ui_->Events().PressEditKey(EditKey::Paste);
    EXPECT_EQ(field_->GetText(), "pastedtext");
}

TEST_F(InputFields, EscapeWhileEditingIsNotTheBackKey) {
    Focus();
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    // The focused field uses up this Escape to end its editing. The same event sent again finds no
    // focus and counts as the back key, so one key press does not do both.
    ui_->HandleEvent(escape);
    driver_->AdvanceFrames(1);
    EXPECT_FALSE(ui_->BackKeyPressedThisFrame());
    EXPECT_FALSE(field_->IsFocused());
    ui_->HandleEvent(escape);
    driver_->AdvanceFrames(1);
    EXPECT_TRUE(ui_->BackKeyPressedThisFrame());
}

// Reads the back key in Update, as the game's back-key controller does.
class BackKeyReader : public Component {
public:
    // One entry per Update, so the position in the list is the number of the frame.
    std::vector<bool> seen;

protected:
    void Update() override { seen.push_back(UiSystem::Current().BackKeyPressedThisFrame()); }
};

TEST_F(Widgets, TheBackKeyCountsForTheNextFrameOnly) {
    BackKeyReader& reader = canvas_.AddComponent<BackKeyReader>();
    driver_->AdvanceFrames(1);
    // Pressed between two frames, the key is seen by the next Update and is gone by the one after,
    // which gives false, true, false.
    driver_->PressBackKey();
    driver_->AdvanceFrames(2);
    EXPECT_EQ(reader.seen, (std::vector<bool>{false, true, false}));
}

}  // namespace
