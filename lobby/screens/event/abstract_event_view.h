#pragma once

#include <string>

#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "ui/popup/base_ui.h"

namespace QARVO::Lobby::Event {

// The content view of one event in the event popup. The popup calls Init once, right after it made
// the view, then Select and Refresh each time the event's tab is shown and Deselect when another
// one is. Hidden views stay active.
class AbstractEventView : public UI::BaseUI {
public:
    const std::string& EventId() const { return eventId_; }
    bool IsShow() const;

    // `playAni` asks for the opening presentation.
    virtual void Init(const std::string& eventId, bool playAni) = 0;
    virtual void Select();
    virtual void Deselect();
    virtual void Refresh() {}

    template <class Self>
    static void DeclareViewFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &AbstractEventView::_canvasGroup, platform::Need::Required);
    }

protected:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    std::string eventId_;
};

}  // namespace QARVO::Lobby::Event
