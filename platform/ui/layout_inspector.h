#pragma once

#include <string>
#include <vector>

#include "platform/ui/canvas.h"

namespace platform {

// One thing a laid-out screen does that no screen may do, on the widget (its node path) that does it.
struct LayoutFinding {
    std::string widget;
    std::string fault;
};

// Looks over what the UI shows now, in drawing order, for faults a player sees or feels:
//   - a text that does not fit its box: cut (lines its box drops) or overflowing it;
//   - a widget drawn partly outside the screen its canvas covers;
//   - a touch widget whose touch area something drawn above it on the same canvas takes;
//   - an image that shows without a picture (a plain white box where a sprite belongs);
//   - two popups' canvases at one sorting order.
// Not faults: whatever a mask clips away (a scroll view's content past its viewport), a backdrop that
// covers the whole screen, a picture without touch that spans the screen's whole width or height (a
// band or glow whose overhang lies past the edges), a plain rectangle tinted on purpose, a decoration
// over a button that lets touches through, a panel opened over a screen on that screen's canvas (it
// takes the touches below it as a popup does) and a widget nobody sees (faded out or disabled). Laid-out sizes are read as they
// are: call after the layouts are rebuilt (LayoutRebuilder::RebuildDirty, which every drawn frame
// runs). Main thread only.
class LayoutInspector {
public:
    // `popupCanvases`: the canvases of the popups now open, which must each sort at an order of its own;
    // `openPanels`: the panels now open over a screen on its own canvas.
    static std::vector<LayoutFinding> Inspect(const std::vector<const Canvas*>& popupCanvases = {},
                                              const std::vector<const SceneObject*>& openPanels = {});
    // One line per finding, "widget: fault".
    static std::string Describe(const std::vector<LayoutFinding>& findings);
};

}  // namespace platform
