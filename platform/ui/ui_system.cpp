/*
 * Joins a game loop, a render target and an event system into one running UI. DrawCanvases settles
 * the layouts, gets a flat list of graphics and draws them one after another; HandleEvent turns
 * SDL events into pointer, scroll, text and edit-key calls on events_. Pixel rows count down from
 * the top edge while UI space counts up, so clips and points are flipped on the way.
 */
#include "platform/ui/ui_system.h"

#include <stdexcept>

#include "platform/render/sdl_library.h"
#include "platform/render/vector2.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_rebuilder.h"

namespace platform {
namespace {

// Returns a reference to the pointer itself, so the constructor and destructor can assign through
// it.
UiSystem*& CurrentSystem() {
    static UiSystem* current = nullptr;
    return current;
}

PointerButton ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_RIGHT: return PointerButton::Right;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return PointerButton::Left;
    }
}

// Finger ids are large numbers; pointer ids of fingers only need to be distinct and not negative.
int FingerPointerId(SDL_FingerID finger) { return static_cast<int>(static_cast<uint64_t>(finger) & 0x3FFFFFFF); }

}  // namespace

// previous_ takes the system that was current before the body replaces it, and the destructor puts
// it back. Nested systems must therefore be destroyed in the reverse order of their construction.
UiSystem::UiSystem(GameLoop& loop, RenderTarget& target) : loop_(loop), target_(target), previous_(CurrentSystem()) {
    CurrentSystem() = this;
    Canvas::SetScreenSize({static_cast<float>(target.Size().width), static_cast<float>(target.Size().height)});
}

UiSystem::~UiSystem() { CurrentSystem() = previous_; }

UiSystem& UiSystem::Current() {
    if (!CurrentSystem()) throw std::logic_error("there is no UI system");
    return *CurrentSystem();
}

bool UiSystem::Exists() { return CurrentSystem() != nullptr; }

void UiSystem::Attach() {
    loop_.SetDrawCallback([this] { DrawFrame(); });
    loop_.SetWindowEventCallback([this](const SDL_Event& event) { HandleEvent(event); });
}

bool UiSystem::DrawFrame() {
    target_.BeginFrame();
    target_.Clear(clearColor_);
    DrawCanvases();
    return target_.EndFrame();
}

void UiSystem::DrawCanvases() {
    // Layouts come first, so that the draw list is built from settled rectangles.
    LayoutRebuilder::RebuildDirty();
    const Vector2 screen{static_cast<float>(target_.Size().width), static_cast<float>(target_.Size().height)};
    for (const DrawItem& item : BuildDrawList()) {
        // No clip means unclipped and is drawn; an empty clip would hide the whole graphic, so the
        // item is skipped.
        if (item.clip && item.clip->IsEmpty()) continue;
        // Each graphic is a part of the frame of its own, so that a frame is compared with the last one
        // graphic by graphic.
        target_.BeginItem(item.graphic);
        // Clips are in UI space. On a target 600 high, a clip with y 100 and height 50 has its top
        // edge at 150 and becomes y 450. The alpha of 1 plays no part in the conversion.
        target_.SetClip(item.clip ? std::optional<Rect>(UiDrawContext{target_, 1, screen}.ToTarget(*item.clip)) : std::nullopt);
        item.graphic->Draw(UiDrawContext{target_, item.group.alpha, screen});
    }
    // What is drawn after the UI is no graphic's.
    target_.BeginItem(nullptr);
    target_.SetClip(std::nullopt);
}

void UiSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; they are handled as fingers.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            lastMouse_ = ScreenToUi({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                events_.PointerDown(kMousePointerId, lastMouse_, ButtonOf(event.button.button));
            } else {
                events_.PointerUp(kMousePointerId, lastMouse_);
            }
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            lastMouse_ = ScreenToUi({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            events_.PointerMove(kMousePointerId, lastMouse_);
            return;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // The wheel is sent to the last place a real mouse was seen, which is why both button
            // and motion events store lastMouse_.
            events_.Scroll(lastMouse_, {event.wheel.preciseX, event.wheel.preciseY});
            return;
        case SDL_FINGERDOWN: events_.PointerDown(FingerPointerId(event.tfinger.fingerId), FingerPoint(event.tfinger.x, event.tfinger.y)); return;
        case SDL_FINGERMOTION: events_.PointerMove(FingerPointerId(event.tfinger.fingerId), FingerPoint(event.tfinger.x, event.tfinger.y)); return;
        case SDL_FINGERUP: events_.PointerUp(FingerPointerId(event.tfinger.fingerId), FingerPoint(event.tfinger.x, event.tfinger.y)); return;
        case SDL_TEXTINPUT: events_.TextInput(event.text.text); return;
        case SDL_KEYDOWN: HandleKey(event.key); return;
        default: return;
    }
}

void UiSystem::HandleKey(const SDL_KeyboardEvent& key) {
    const bool control = (key.keysym.mod & KMOD_CTRL) != 0;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // An input field being edited takes Escape to stop editing; only otherwise is it the back key.
            if (!events_.PressEditKey(EditKey::Escape)) PressBackKey();
            return;
        case SDLK_BACKSPACE: events_.PressEditKey(EditKey::Backspace); return;
        case SDLK_DELETE: events_.PressEditKey(EditKey::Delete); return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: events_.PressEditKey(EditKey::Enter); return;
        case SDLK_v:
            // Without Ctrl the letter is ordinary typing, which arrives as SDL_TEXTINPUT instead.
            if (control) events_.PressEditKey(EditKey::Paste);
            return;
        case SDLK_c:
            if (control) events_.PressEditKey(EditKey::Copy);
            return;
        default: return;
    }
}

bool UiSystem::BackKeyPressedThisFrame() const { return backKeyFrame_ == loop_.GetClock().FrameCount(); }

void UiSystem::PressBackKey() { backKeyFrame_ = InputFrame(); }

// The frame that input arriving now belongs to. With a frame count of 7, a press between frames is
// stored as 8 and a press during the frame as 7. BackKeyPressedThisFrame compares the stored
// number with the count, so the press expires by itself when the count moves on and nothing has to
// reset it.
int64_t UiSystem::InputFrame() const { return loop_.GetClock().FrameCount() + (loop_.InFrame() ? 0 : 1); }

Vector2 UiSystem::ScreenToUi(Vector2 pixel) const {
    return {pixel.x, static_cast<float>(target_.Size().height) - pixel.y};
}

Vector2 UiSystem::UiToScreen(Vector2 uiPoint) const {
    return {uiPoint.x, static_cast<float>(target_.Size().height) - uiPoint.y};
}

// Turns a finger's shares (0 to 1) into a UI point. With a window they become window coordinates
// first, so 0.5 of a window 1000 wide is 500, and SDL then maps them into the renderer's logical
// picture.
Vector2 UiSystem::FingerPoint(float x, float y) const {
    // Fingers report shares of the window, which may letterbox the reference picture; the renderer
    // knows where the picture sits in it.
    if (SDL_Window* window = Sdl().SDL_RenderGetWindow(target_.Renderer())) {
        int width = 0;
        int height = 0;
        Sdl().SDL_GetWindowSize(window, &width, &height);
        float logicalX = 0;
        float logicalY = 0;
        Sdl().SDL_RenderWindowToLogical(target_.Renderer(), static_cast<int>(x * static_cast<float>(width)),
                                  static_cast<int>(y * static_cast<float>(height)), &logicalX, &logicalY);
        return ScreenToUi({logicalX, logicalY});
    }
    // Without a window there is no letterbox to allow for, so the shares apply directly to the
    // target: 0.25 of a width of 800 is pixel 200.
    return ScreenToUi({x * static_cast<float>(target_.Size().width), y * static_cast<float>(target_.Size().height)});
}

}  // namespace platform
