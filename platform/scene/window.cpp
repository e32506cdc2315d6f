/*
 * Opens an SDL window with its renderer and turns SDL events into handler calls. Open builds the
 * Window in stages, and an early return lets the destructor release whatever exists so far.
 * Drawing uses the reference size, which SDL scales to the real window. A frame is cleared, drawn
 * and then presented, while PumpEvents empties the event queue.
 */
#include "platform/scene/window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/render/sdl_library.h"

namespace platform {
namespace {

constexpr double kShareOfDisplay = 0.9;

// No state is remembered, so a pause handler can hear the same value twice, for example when an
// app is both minimised and sent to the background.
void Report(const WindowEventHandlers& handlers, const SDL_Event& event) {
    const auto pause = [&](bool paused) {
        if (handlers.pause) handlers.pause(paused);
    };
    const auto focus = [&](bool focused) {
        if (handlers.focus) handlers.focus(focused);
    };
    switch (event.type) {
        case SDL_QUIT:
            if (handlers.quit) handlers.quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND: pause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: pause(false); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: focus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: focus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: pause(true); break;
                case SDL_WINDOWEVENT_RESTORED: pause(false); break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace

WindowSize FitWindowSize(WindowSize reference, WindowSize usable) {
    // A reference without area would divide by zero below.
    if (reference.width <= 0 || reference.height <= 0) return {1, 1};
    if (usable.width <= 0 || usable.height <= 0) return {std::max(1, reference.width / 2), std::max(1, reference.height / 2)};
    // The tighter side decides and 1.0 prevents enlarging: 1080x1920 on a usable 1920x1280 gives
    // ratios 1.6 and 0.6, so the window is 648x1152.
    const double scale = std::min({1.0, kShareOfDisplay * usable.width / reference.width,
                                   kShareOfDisplay * usable.height / reference.height});
    // A very thin shape could round to 0, so a side is at least one pixel.
    return {std::max(1, static_cast<int>(std::lround(reference.width * scale))),
            std::max(1, static_cast<int>(std::lround(reference.height * scale)))};
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    const SdlLibrary* sdl = SdlOrLogged("Cannot start SDL video");
    if (!sdl) return nullptr;
    if (sdl->SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // No Window exists yet, so the failed start is not matched by a quit.
        Log::Error(std::string("Cannot start SDL video: ") + Sdl().SDL_GetError());
        return nullptr;
    }
    // From here on the destructor releases the video subsystem again.
    std::unique_ptr<Window> window(new Window(settings));
    SDL_Rect usable{};
    // A failed query passes an empty size, which FitWindowSize answers with half the reference.
    const WindowSize fitted = FitWindowSize(
        settings.reference, Sdl().SDL_GetDisplayUsableBounds(0, &usable) == 0 ? WindowSize{usable.w, usable.h} : WindowSize{});
    window->window_ = Sdl().SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.width,
                                       fitted.height, SDL_WINDOW_SHOWN);
    if (!window->window_) {
        Log::Error(std::string("Cannot open the window: ") + Sdl().SDL_GetError());
        return nullptr;
    }
    window->renderer_ = Sdl().SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback does not ask for vsync, so Present may then return without waiting for the
    // display.
    if (!window->renderer_) window->renderer_ = Sdl().SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window->renderer_) {
        Log::Error(std::string("Cannot create a renderer for the window: ") + Sdl().SDL_GetError());
        return nullptr;
    }
    // SDL adds bars when the window's shape differs from the reference.
    Sdl().SDL_RenderSetLogicalSize(window->renderer_, settings.reference.width, settings.reference.height);
    return window;
}

// The renderer goes before the window it draws to. Either may be null after a failed Open, but the
// video subsystem was started before the Window was made, so it is released unconditionally.
Window::~Window() {
    if (renderer_) Sdl().SDL_DestroyRenderer(renderer_);
    if (window_) Sdl().SDL_DestroyWindow(window_);
    Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowSize Window::Size() const {
    WindowSize size;
    Sdl().SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

void Window::Clear() {
    const SDL_Color& color = settings_.clearColor;
    // The colour stays set on the renderer after the clear, so later drawing has to choose its
    // own.
    Sdl().SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    Sdl().SDL_RenderClear(renderer_);
}

void Window::Present() { Sdl().SDL_RenderPresent(renderer_); }

void Window::PumpEvents(const WindowEventHandlers& handlers) {
    SDL_Event event;
    while (Sdl().SDL_PollEvent(&event)) {
        // The general handler sees an event before quit, pause or focus is reported for it.
        if (handlers.any) handlers.any(event);
        Report(handlers, event);
    }
}

}  // namespace platform
