#pragma once

namespace platform {

// Makes the scroll view, the virtualised list, the layout groups, the content-size fitter and the
// layout element known to templates and to CloneSubtree under their class names. Safe to call more
// than once: later calls register nothing new.
void RegisterListAndLayoutTypes();

}  // namespace platform
