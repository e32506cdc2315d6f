#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer_event.h"

namespace platform {

// The events a component receives by implementing these interfaces next to Component. The event
// system sends each event to the nearest object, from the one hit upwards, that has an active and
// enabled component implementing it, and there to every such component.
//
// A press ends in a click when it is released over the object that took it and no drag began in
// between. A drag begins when the pointer has moved the drag threshold away from where it went
// down; from then on the object that took the drag gets OnDrag for every move and OnEndDrag on
// release, wherever the pointer is. A scroll view implements the drag interfaces (and
// IInitializePotentialDragHandler, to stop its inertia when a finger lands on it); a button inside it
// keeps its press until the drag begins, then loses its click.

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

// Sent when the pointer goes down over an object that could take a drag, before any movement.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

// The mouse wheel over the object; the steps are in event.scrollDelta (y positive away from the user).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

// The selected object gets the keyboard; pressing on another object moves the selection there.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

enum class EditKey { Backspace, Delete, Enter, Escape, Paste, Copy };

// Typing, for the selected object.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view text) = 0;
    // True when the key was taken: Escape taken by an input field is then not the back key.
    virtual bool OnEditKey(EditKey key) = 0;
};

// The active and enabled components of `object` that implement Handler, in component order.
template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> found;
    for (Component* component : object.GetComponents<Component>()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component)) found.push_back(handler);
    }
    return found;
}

// The nearest object from `object` upwards with an active and enabled Handler; nullptr when none.
template <class Handler>
SceneObject* FindEventHandler(SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (!HandlersOn<Handler>(*object).empty()) return object;
    }
    return nullptr;
}

// Calls `send` on every Handler of the nearest object that has one; returns that object or nullptr.
template <class Handler, class Send>
SceneObject* SendUpwards(SceneObject* from, Send&& send) {
    SceneObject* target = FindEventHandler<Handler>(from);
    if (target) {
        for (Handler* handler : HandlersOn<Handler>(*target)) send(*handler);
    }
    return target;
}

}  // namespace platform
