#pragma once

#include "foundation/event_disp/event_dispatcher.h"
#include "platform/scene/component.h"

namespace UI {

// Base of the game's screens and widgets: a scene behaviour that can take events from the event bus
// (it registers itself where it chooses to) and hears language changes. Its creation, first-frame and
// destruction hooks are the component's Awake, Start and OnDestroy, which do nothing here.
class BaseUI : public platform::Component, public QARVO::EventDisp::EventSubscriber {
public:
    // For views that read their texts again after a language change.
    virtual void OnChangeLanguage() {}
};

}  // namespace UI
