#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct WindowSize {
    int width = 0;
    int height = 0;

    friend bool operator==(WindowSize, WindowSize) = default;
};

struct WindowSettings {
    std::string title = "QARVO";
    // Drawing is done at this size and scaled to the window.
    WindowSize reference{1080, 1920};
    SDL_Color clearColor{24, 26, 33, 255};
};

// The largest size with the reference's aspect ratio that fits in 90% of the usable display area,
// never above the reference itself; half the reference when the display is unknown.
WindowSize FitWindowSize(WindowSize reference, WindowSize usable);

// What the window reports while pumping events. Unset handlers are skipped.
struct WindowEventHandlers {
    std::function<void()> quit;
    std::function<void(bool paused)> pause;
    std::function<void(bool focused)> focus;
    // Every event, including those above, for input handling.
    std::function<void(const SDL_Event&)> any;
};

// The game's SDL2 window and renderer. It holds the SDL video subsystem for its lifetime; nothing
// else in the scene layer touches SDL, so headless runs never start video.
class Window {
public:
    // nullptr, with the SDL error logged, when no window can be made.
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    WindowSize Size() const;
    WindowSize ReferenceSize() const { return settings_.reference; }
    SDL_Color ClearColor() const { return settings_.clearColor; }

    void Clear();
    void Present();
    // Handles every pending event. Minimising or sending the app to the background reports a pause.
    void PumpEvents(const WindowEventHandlers& handlers);

private:
    explicit Window(const WindowSettings& settings) : settings_(settings) {}

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
