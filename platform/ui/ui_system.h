#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/render/color.h"
#include "platform/render/render_target.h"
#include "platform/render/vector2.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/event_system.h"

namespace platform {

// The UI of one game loop: draws every canvas into a render target and feeds it the window's input.
// Constructing one makes it Current() until it is destroyed; it sets the canvases' screen size to
// the target's size. The loop and the target must outlive it. Main thread only.
//
// Attach installs it as the loop's drawing and window-event callbacks; a program that draws more
// than the UI calls DrawCanvases and HandleEvent from its own callbacks instead.
class UiSystem {
public:
    static constexpr int kMousePointerId = -1;

    UiSystem(GameLoop& loop, RenderTarget& target);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Throws std::logic_error when there is none.
    static UiSystem& Current();
    static bool Exists();

    void Attach();
    // Clears the target and draws the UI over it; false when the target left the picture as it was
    // because nothing changed (RenderTarget::SetSkipUnchangedFrames).
    bool DrawFrame();
    // Pending layouts, then every canvas in order, over what is already on the target.
    void DrawCanvases();
    // Mouse, touch, keyboard and text input from SDL; other events are ignored.
    void HandleEvent(const SDL_Event& event);

    EventSystem& Events() { return events_; }
    RenderTarget& Target() { return target_; }
    GameLoop& Loop() { return loop_; }
    void SetClearColor(Color color) { clearColor_ = color; }

    // Whether the back key (Escape, or a phone's back button) went down for the current frame:
    // pressed between two frames, it counts for the next one; during a frame, for that frame.
    bool BackKeyPressedThisFrame() const;
    void PressBackKey();

    // Between the target's pixels (y down) and UI space (y up).
    Vector2 ScreenToUi(Vector2 pixel) const;
    Vector2 UiToScreen(Vector2 uiPoint) const;

private:
    void HandleKey(const SDL_KeyboardEvent& key);
    Vector2 FingerPoint(float x, float y) const;
    int64_t InputFrame() const;

    GameLoop& loop_;
    RenderTarget& target_;
    EventSystem events_;
    Color clearColor_{0.094f, 0.102f, 0.129f, 1};
    int64_t backKeyFrame_ = -1;
    Vector2 lastMouse_;
    UiSystem* previous_ = nullptr;
};

}  // namespace platform
