/*
 * Tests the pieces that tie the popup UI to camera, pointer and sound: the UI camera handed to
 * groups of canvases, the two touch watchers, and the sound helper. Nodes are built in code or
 * from small templates, and the driver then moves the pointer over them frame by frame. The point
 * {40, 40} serves throughout as a place outside the watched node.
 */
#include <gtest/gtest.h>

#include "platform/scene/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/ui_template.h"
#include "popups_fixture.h"
#include "ui/popup/touch_action.h"
#include "ui/popup/touch_close.h"
#include "ui/popup/ui_canvases.h"
#include "ui/popup/ui_main_camera.h"
#include "ui/widgets/ui_sound_helper.h"

namespace {

class CameraAndTouches : public PopupsFixture {
protected:
    // The manager holds the main camera statically, so it is cleared here; otherwise groups made
    // in a later test could be given the camera of this one.
    ~CameraAndTouches() override { UI::UICanvasesManager::SetMainCamera(nullptr); }

    // A root canvas with a picture, its group of canvases made from a template so that the group
    // gathers the canvas when it is created.
    UI::UICanvases& Group(const char* name) {
        const auto parsed = platform::UiTemplate::Parse(
            name, std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Canvas"}, {"type": "UICanvases"}],
                  "children": [{"name": "Picture", "components": [{"type": "Image"}]}]})");
        // A null parent makes the canvas a root. The parsed template ends with this call, while
        // the group lives on in the scene.
        return *parsed->Instantiate<UI::UICanvases>(nullptr);
    }

    // Puts a 200 by 200 picture under the popup canvas, so that the pointer has something to be
    // inside or outside of.
    platform::SceneObject& Node(const char* name, platform::Vector2 position) {
        platform::RectTransform& rect = platform::CreateUiNode(name, &GameManager::Instance().PopupCanvas->Owner());
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta({200, 200});
        rect.Owner().AddComponent<platform::Image>();
        return rect.Owner();
    }
};

// One group exists before the camera and one is made after it. Both end up with it, so the camera
// must reach the groups already there and also those created later.
TEST_F(CameraAndTouches, TheUiCameraReachesEveryGroupOfCanvasesAndSwitchesThemOff) {
    UI::UICanvases& early = Group("Early");
    platform::SceneObject& cameraObject = platform::SceneObject::Create("UI camera");
    cameraObject.AddComponent<platform::Camera>();
    auto& uiCamera = cameraObject.AddComponent<UI::UIMainCamera>();
    EXPECT_EQ(UI::UIMainCamera::Instance(), &uiCamera);
    EXPECT_TRUE(cameraObject.IsKeptAcrossSceneLoads());
    UI::UICanvases& late = Group("Late");
    for (UI::UICanvases* group : {&early, &late}) {
        ASSERT_EQ(group->Canvases().size(), 1u);
        EXPECT_EQ(group->Canvases()[0]->RenderCamera(), uiCamera.Camera());
    }
    UI::UIMainCamera::SetEnable(false);
    EXPECT_FALSE(early.Canvases()[0]->IsShown());
    UI::UIMainCamera::SetEnable(true);
    EXPECT_TRUE(late.Canvases()[0]->IsShown());

    // A second UI camera asks for its own object to be destroyed, and the first stays the
    // instance.
    platform::SceneObject& copy = platform::SceneObject::Create("Second UI camera");
    copy.AddComponent<platform::Camera>();
    copy.AddComponent<UI::UIMainCamera>();
    EXPECT_TRUE(copy.IsDestroyRequested());
    EXPECT_EQ(UI::UIMainCamera::Instance(), &uiCamera);
    // The object is kept across scene loads, so the test removes it itself.
    platform::Destroy(cameraObject);
    driver_->AdvanceFrames(1);
}

// What counts is where the held pointer is now, not where the press began: two frames held on the
// node give 0 runs, three frames after moving off it give 3, and releasing stops the count.
TEST_F(CameraAndTouches, ATouchActionRunsEveryFrameThePointerIsHeldOutsideIt) {
    auto& action = Node("Watcher", {0, 0}).AddComponent<UI::TouchAction>();
    int runs = 0;
    action.Action = [&runs] { ++runs; };
    driver_->AdvanceFrames(1);
    driver_->PointerDown(*driver_->CenterOf("PopupCanvas/Watcher"));
    driver_->AdvanceFrames(2);
    EXPECT_EQ(runs, 0);
    driver_->PointerMove({40, 40});
    driver_->AdvanceFrames(3);
    EXPECT_EQ(runs, 3);
    driver_->PointerUp({40, 40});
    driver_->AdvanceFrames(2);
    EXPECT_EQ(runs, 3);
}

// Covers the fading form: the group's alpha drops to 0 while the object itself stays active.
TEST_F(CameraAndTouches, AnOlderTouchCloseHidesOnAHoldOutsideOrFadesItsGroup) {
    const auto parsed = platform::UiTemplate::Parse("Fading", R"({"name": "Fading", "rect": {"sizeDelta": [200, 200]},
        "components": [{"type": "Image"}, {"type": "CanvasGroup"}, {"type": "TouchClose", "_hasButton": true, "_useCanvasAlpha": true}]})");
    platform::SceneObject* fading = parsed->Instantiate(&GameManager::Instance().PopupCanvas->Owner());
    int closed = 0;
    fading->GetComponent<UI::TouchClose>()->Action = [&closed] { ++closed; };
    driver_->AdvanceFrames(1);
    driver_->PointerDown({40, 40});
    driver_->AdvanceFrames(2);
    driver_->PointerUp({40, 40});
    // The pointer was held outside for two frames, yet the action ran once, unlike TouchAction's,
    // which runs on every such frame.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(fading->GetComponent<platform::CanvasGroup>()->Alpha(), 0);
    EXPECT_TRUE(fading->ActiveSelf());
}

TEST_F(CameraAndTouches, AUiSoundWithoutAnEffectRecordPlaysNothing) {
    int played = 0;
    int stopped = 0;
    // The hook would answer with serial 5, so the 0 expected below can't have come from it.
    UI::UiNeighbours::Installed().PlayUISound = [&played](const EffectData&) {
        ++played;
        return platform::Task<int32_t>::FromResult(5);
    };
    UI::UiNeighbours::Installed().DetachEffect = [&stopped](int32_t) { ++stopped; };
    for (const char* id : {"", "fx_no_such_sound"}) {
        auto serial = UI::UISoundHelper::Play(id);
        ASSERT_TRUE(serial.IsCompleted());
        EXPECT_EQ(serial.Result(), 0) << id;
    }
    // Serial 0 is what Play gives when nothing started, so only one of these two calls reaches
    // DetachEffect.
    UI::UISoundHelper::Stop(0);
    UI::UISoundHelper::Stop(5);
    EXPECT_EQ(played, 0);
    EXPECT_EQ(stopped, 1);
}

}  // namespace
