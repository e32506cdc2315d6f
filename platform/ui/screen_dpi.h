#pragma once

namespace platform {

class RenderTarget;

// The screen's density as the UI sees it, and the touch distances that follow from it. UI units are
// the target's pixels: the reference picture, which a window may show larger or smaller.

// The display's dots per inch in UI units: the display's own figure divided by the window's scale
// of the reference picture. 0 when not known: an offscreen target, or a display that reports none
// (the dummy video driver, some virtual displays).
float ScreenDpi(const RenderTarget& target);

// A display's dots per inch in UI units when the window draws each UI unit `renderScale` display
// pixels large; 0 for an unknown density or scale.
float DpiInUiUnits(float displayDpi, float renderScale);

// How far a press moves before it drags: half a centimetre at `dpi`, truncated to whole UI units;
// the event system's default when the density is not known (not a positive finite number).
int DragThresholdForDpi(float dpi);

}  // namespace platform
