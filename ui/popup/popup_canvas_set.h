#pragma once

namespace platform {
class Canvas;
}

namespace UI {

// Where ordinary, full-screen and system popups (message boxes, the network lock) are placed: the
// current scene hands its canvases to the set in force (the game manager's). Main thread only.
struct PopupCanvasSet {
    // nullptr until a scene hands its canvases over.
    platform::Canvas* PopupCanvas = nullptr;
    platform::Canvas* FullPopupCanvas = nullptr;
    platform::Canvas* SystemPopupCanvas = nullptr;

    // The set popups are placed by; nullptr while none is in force.
    static PopupCanvasSet* InForce();
    // The owner puts its set in force and withdraws it before it goes.
    static void PutInForce(PopupCanvasSet* set);
    static void Withdraw(const PopupCanvasSet* set);
};

}  // namespace UI
