/*
 * Works out how dense the screen is in UI units and turns a density into a drag distance. The
 * display's figure is read through SDL and divided by the renderer's scale; 0 stands for unknown
 * throughout, so a result can go straight into the threshold function.
 */
#include "platform/ui/screen_dpi.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/render_target.h"
#include "platform/render/sdl_library.h"
#include "platform/ui/event_system.h"

namespace platform {
namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr double kDragCentimetres = 0.5;

bool Known(float value) { return std::isfinite(value) && value > 0; }

}  // namespace

float ScreenDpi(const RenderTarget& target) {
    SDL_Renderer* renderer = target.Renderer();
    SDL_Window* window = renderer ? Sdl().SDL_RenderGetWindow(renderer) : nullptr;
    if (!window) return 0;
    const int display = Sdl().SDL_GetWindowDisplayIndex(window);
    float diagonal = 0;
    float horizontal = 0;
    if (display < 0 || Sdl().SDL_GetDisplayDPI(display, &diagonal, &horizontal, nullptr) != 0) return 0;
    float scaleX = 0;
    float scaleY = 0;
    Sdl().SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    return DpiInUiUnits(Known(diagonal) ? diagonal : horizontal, scaleX);
}

float DpiInUiUnits(float displayDpi, float renderScale) {
    if (!Known(displayDpi) || !Known(renderScale)) return 0;
    return displayDpi / renderScale;
}

int DragThresholdForDpi(float dpi) {
    if (!Known(dpi)) return EventSystem::kDefaultDragThreshold;
    const double pixels = static_cast<double>(dpi) * kDragCentimetres / kCentimetresPerInch;
    // At 160 dpi this is 160 * 0.5 / 2.54 = 31.5, so 31. The cap comes before the cast because
    // converting a double beyond int's range is undefined.
    return static_cast<int>(std::min(pixels, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace platform
