#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "foundation/event_disp/params/top_info_type.h"
#include "platform/async/settled.h"
#include "platform/async/task.h"
#include "platform/scene/ref.h"
#include "ui/popup/base_popup.h"

namespace UI {

// The steps of opening a popup of class T, listed in the order they run; each may be left out.
template <class T>
struct PopupOpening {
    // Runs as soon as the template load has ended, however it ended: closes a lock shown for the load.
    std::function<void()> loaded = {};
    // Runs when no popup was created (the same popup already on top, another creation running).
    std::function<void()> refused = {};
    // The class's static `Instance`; it is given the popup only when one was created, so a refused
    // creation (the same popup already on top) does not forget the popup that is shown.
    T** instance = nullptr;
    // Template flags, and fills that must come before the popup is on the stack.
    std::function<void(T&)> beforeShow = {};
    // The popup's own sorting order, asked for as it shows; the next free order when left out.
    std::function<int32_t()> sortingOrder = {};
    // The top-bar money set the popup wants.
    TopInfoType topInfo = TopInfoType::Undefined;
    // Fills the popup once it is on top, and takes the steps that follow its opening.
    std::function<void(T&)> fill = {};
};

// Opens the popup of class T from the UI template `name`: creates it, then runs the steps of
// `opening` around OnShow(sortingOrder, false, topInfo). Gives the popup, or none when the creation was
// refused; a failed template load reaches the caller after `loaded` has run. A class's Open returns
// this task rather than awaiting it, so that nothing of the opening waits a frame longer; the steps
// therefore keep copies of what they need.
template <class T>
platform::Task<platform::Ref<T>> OpenPopup(std::string name, PopupOpening<T> opening = {}) {
    platform::Task<platform::Ref<T>> creating = BasePopup::CreateAsync<T>(std::move(name));
    co_await platform::Settled(creating);
    if (opening.loaded) opening.loaded();
    const platform::Ref<T> popup = creating.Result();
    if (!popup) {
        if (opening.refused) opening.refused();
        co_return popup;
    }
    if (opening.instance) *opening.instance = popup.Get();
    if (opening.beforeShow) opening.beforeShow(*popup);
    popup->OnShow(opening.sortingOrder ? opening.sortingOrder() : -1, false, opening.topInfo);
    if (opening.fill) opening.fill(*popup);
    co_return popup;
}

}  // namespace UI
