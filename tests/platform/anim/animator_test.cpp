/*
 * Plays a small controller on real scene objects and checks pose, state and events frame by frame.
 * The fixture builds the objects, gives the animator a controller made from the two tables below,
 * and notes each event with the frame it came in. Tests then call Play or SetBool, step the loop
 * by 0.1 s a frame and compare. The expected numbers follow from the clip lengths and key times,
 * so changing a table means working them out again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/anim/anim_fixture.h"

using namespace platform;
using namespace anim_test;

namespace {

// At 0.1 s a frame, Open takes three frames and a round of Pulse four, with beat at 0.2 s and tail
// at 0.3 s. Still holds scale 1, which is what brings the size back when Pulse gives way to Idle.
const std::map<std::string, std::string> kClips{
    {"Still", R"({"length": 0.1, "tracks": [{"property": "Scale", "keys": [{"time": 0, "value": [1, 1]}]}]})"},
    {"Pulse", R"({"length": 0.4, "loop": true,
                  "tracks": [{"property": "Scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.2, "value": [2, 2]},
                                                            {"time": 0.4, "value": [1, 1]}]}],
                  "events": [{"normalizedTime": 0.5, "name": "beat"}, {"normalizedTime": 0.75, "name": "tail"}]})"},
    {"Open", R"({"length": 0.3,
                 "tracks": [{"path": "Box", "property": "Position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.3, "value": [30, 0]}]},
                            {"path": "Box", "property": "Active", "keys": [{"time": 0, "value": false}, {"time": 0.2, "value": true}]},
                            {"path": "Glow", "property": "Alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.3, "value": 1}]},
                            {"path": "Box/Label", "property": "Color", "keys": [{"time": 0, "value": "#FF0000"}, {"time": 0.3, "value": "#0000FF"}]}],
                 "events": [{"normalizedTime": 1, "name": "opened"}]})"},
};

// No transition leads to Open, so tests reach it with Play. Opened has no clip and leaves the last
// pose of Open standing.
const char* const kController = R"({
    "defaultState": "Idle",
    "parameters": { "Play": false },
    "states": [ { "name": "Idle", "clip": "Still" }, { "name": "Pulse", "clip": "Pulse" },
                { "name": "Open", "clip": "Open" }, { "name": "Opened" } ],
    "transitions": [ { "from": "Idle", "to": "Pulse", "when": { "Play": true } },
                     { "from": "Pulse", "to": "Idle", "when": { "Play": false } },
                     { "from": "Open", "to": "Opened", "atEnd": true } ] })";

// A popup-like object: a box (a UI node with a label image) and a glow (a canvas group).
class AnimatorPlay : public AnimTest {
protected:
    AnimatorPlay() {
        // The components come before SetController, because tracks are matched to their targets
        // there: Position on Box, Color on its label and Alpha on Glow each need one.
        box.AddComponent<RectTransform>();
        label.AddComponent<Image>();
        glow.AddComponent<CanvasGroup>();
        animator.SetController(MakeController(kController, kClips));
        animator.AddEventListener([this](const std::string& name) {
            // The frame number makes the order and the moment of an event one comparable string,
            // such as "opened@3".
            heard.push_back(name + "@" + std::to_string(loop.GetClock().FrameCount()));
        });
    }

    Vector2 BoxPosition() const { return box.GetComponent<RectTransform>()->AnchoredPosition(); }
    float Scale() const { return root.GetTransform().LocalScale().x; }

    // Members are initialised in this order, so root has to stay ahead of the children and the
    // animator made from it.
    SceneObject& root = SceneObject::Create("popup");
    SceneObject& box = root.CreateChild("Box");
    SceneObject& label = box.CreateChild("Label");
    SceneObject& glow = root.CreateChild("Glow");
    Animator& animator = root.AddComponent<Animator>();
    std::vector<std::string> heard;
};

TEST_F(AnimatorPlay, StartsInTheDefaultState) {
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.IsInState("Open"));
}

TEST_F(AnimatorPlay, PlayShowsThePoseAtOnceThenRunsTheClipAndItsTransition) {
    ASSERT_TRUE(animator.Play("Open"));
    // No frame has run yet: Play itself applies the keys at time 0, including the one that turns
    // Box off.
    EXPECT_EQ(BoxPosition(), (Vector2{0, 0}));
    EXPECT_FALSE(box.ActiveSelf());
    struct Row {
        float x;
        bool boxActive;
        float glowAlpha;
        const char* state;
    };
    // After one frame 0.1 of 0.3 s has passed: x is 30 / 3 = 10 and alpha 1/3. Active is not
    // blended but flips at its 0.2 s key. The third frame reaches the end and moves to Opened at
    // once; the fourth shows that the pose holds.
    const Row rows[] = {{10, false, 1 / 3.0f, "Open"}, {20, true, 2 / 3.0f, "Open"}, {30, true, 1, "Opened"}, {30, true, 1, "Opened"}};
    for (const Row& row : rows) {
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(loop.GetClock().FrameCount()));
        EXPECT_NEAR(BoxPosition().x, row.x, 1e-4f);
        EXPECT_EQ(box.ActiveSelf(), row.boxActive);
        EXPECT_NEAR(glow.GetComponent<CanvasGroup>()->Alpha(), row.glowAlpha, 1e-5f);
        EXPECT_EQ(animator.CurrentStateName(), row.state);
    }
    EXPECT_EQ(label.GetComponent<Image>()->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(heard, (std::vector<std::string>{"opened@3"}));
}

TEST_F(AnimatorPlay, ABoolParameterSwitchesStatesAndEventsComeOncePerLoop) {
    animator.SetBool("Play", true);
    EXPECT_TRUE(animator.GetBool("Play"));
    // The first frame only makes the switch, so Pulse stands at 0 s after it, and two more frames
    // bring it to 0.2 s, where the scale peaks at 2.
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Pulse");
    Frames(2);
    EXPECT_FLOAT_EQ(Scale(), 2);
    Frames(7);
    // Ten frames have run. The second round starts at frame 5, four after the first, so each event
    // returns four frames later: 3 and 7, 4 and 8.
    EXPECT_EQ(heard, (std::vector<std::string>{"beat@3", "tail@4", "beat@7", "tail@8"}));
    animator.SetBool("Play", false);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(AnimatorPlay, AListenerThatPlaysAnotherStateEndsTheOldOnesStep) {
    animator.Play("Pulse");
    animator.AddEventListener([this](const std::string& name) {
        if (name == "beat") animator.Play("Open");
    });
    // One step of 0.35 s passes both the beat at 0.2 s and the tail at 0.3 s. The Play parameter
    // is false, so the transition from Pulse to Idle is also open, yet the beat is heard first and
    // the listener's choice of Open stands, still at its start.
    loop.RunFrames(1, 0.35);
    EXPECT_EQ(heard, (std::vector<std::string>{"beat@1"})) << "the tail of the pulse is never announced";
    EXPECT_EQ(animator.CurrentStateName(), "Open");
    EXPECT_EQ(BoxPosition(), (Vector2{0, 0}));
}

TEST_F(AnimatorPlay, DisablingFreezesAndEnablingStartsOverInTheDefaultState) {
    animator.Play("Open");
    Frames(1);
    animator.SetEnabled(false);
    Frames(2);
    // The pose stays where the first frame left it instead of going back or on to 30.
    EXPECT_NEAR(BoxPosition().x, 10, 1e-4f);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorPlay, APlayAskedWhileInactiveStartsWhenActive) {
    root.SetActive(false);
    // The request is accepted and kept, and takes the place of the default state on activation.
    // Starting at 0.5 of 0.3 s is 0.15 s, so x is 15 without a frame having run.
    EXPECT_TRUE(animator.Play("Open", 0.5f));
    root.SetActive(true);
    EXPECT_EQ(animator.CurrentStateName(), "Open");
    EXPECT_NEAR(BoxPosition().x, 15, 1e-4f);
}

TEST_F(AnimatorPlay, UnknownStatesAndParametersAreRefused) {
    ScopedLogCapture log;
    EXPECT_FALSE(animator.Play("Nope"));
    EXPECT_TRUE(log.Contains("no state \"Nope\""));
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetBool("Nope", true);
    // An unknown parameter reads as false even after being set to true, so the refused call stored
    // nothing.
    EXPECT_FALSE(animator.GetBool("Nope"));
    EXPECT_TRUE(log.Contains("no parameter \"Nope\""));
}

TEST_F(AnimatorPlay, ClipLengthsComeFromTheController) {
    EXPECT_EQ(animator.ClipLengths(),
              (std::map<std::string, float>{{"Open", 0.3f}, {"Pulse", 0.4f}, {"Still", 0.1f}}));
    animator.SetController(nullptr);
    // Without a controller the lengths are an empty optional and the state name an empty string.
    EXPECT_FALSE(animator.ClipLengths().has_value());
    EXPECT_EQ(animator.CurrentStateName(), "");
}

TEST_F(AnimatorPlay, WithTimeScaleZeroOnlyAnUnscaledAnimatorMoves) {
    loop.GetClock().SetTimeScale(0);
    animator.Play("Open");
    Frames(1);
    EXPECT_FLOAT_EQ(BoxPosition().x, 0);
    // The frame that ran at time scale 0 is not made up for: x becomes 10, one frame's worth, not
    // 20.
    animator.UseUnscaledTime();
    Frames(1);
    EXPECT_NEAR(BoxPosition().x, 10, 1e-4f);
}

TEST_F(AnimatorPlay, ATrackThatFindsNothingIsReportedAndSkipped) {
    ScopedLogCapture log;
    const std::map<std::string, std::string> clips{
        {"Lost", R"({"length": 1, "tracks": [{"path": "Nowhere", "property": "Scale", "keys": [{"time": 0, "value": [2, 2]}]},
                                            {"path": "Box", "property": "Alpha", "keys": [{"time": 0, "value": 0}]},
                                            {"property": "Scale", "keys": [{"time": 0, "value": [3, 3]}]}]})"}};
    // Box has a RectTransform but no CanvasGroup, so Alpha has nothing to drive. The third track
    // names no path and means the animator's own object; it still works after two failures, and
    // its scale of 3 shows at once.
    animator.SetController(MakeController(R"({"states": [{"name": "Lost", "clip": "Lost"}]})", clips));
    EXPECT_TRUE(log.Contains("finds no object at \"Nowhere\""));
    EXPECT_TRUE(log.Contains("cannot drive Alpha on \"Box\""));
    EXPECT_FLOAT_EQ(Scale(), 3);
}

}  // namespace
