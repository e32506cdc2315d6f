/*
 * Holds one process-wide pointer to the canvas set in force, without owning the set.
 */
#include "ui/popup/popup_canvas_set.h"

namespace UI {
namespace {

PopupCanvasSet*& Current() {
    static PopupCanvasSet* set = nullptr;
    return set;
}

}  // namespace

PopupCanvasSet* PopupCanvasSet::InForce() { return Current(); }

void PopupCanvasSet::PutInForce(PopupCanvasSet* set) { Current() = set; }

void PopupCanvasSet::Withdraw(const PopupCanvasSet* set) {
    // A set that has since been replaced leaves its successor in force.
    if (Current() == set) Current() = nullptr;
}

}  // namespace UI
