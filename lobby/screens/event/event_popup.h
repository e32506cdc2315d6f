#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lobby/screens/event/abstract_event_view.h"
#include "lobby/screens/event/event_view_tab.h"
#include "lobby/shell/tutorial/tutorial_blocking_popup.h"
#include "platform/scene/frame_routine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/template_ref.h"
#include "ui/popup/base_popup.h"

namespace QARVO::Lobby::Event {

// The hub of the timed events: a tab per running or upcoming event, and the content view of the
// shown one. Views are made from the template named after their event's type when first shown and
// kept until the popup closes. While a view's timed claim is pending the popup refuses to close. No
// lobby tutorial starts while it is on top.
class EventPopup : public UI::BasePopup, public TutorialBlockingPopup {
public:
    static constexpr const char* Key = "EventPopup";
    static constexpr double kFocusSeconds = 0.3;
    // A content view's timed claim is pending; the popup does not close meanwhile.
    static inline bool EVENT_REWARDING = false;

    // Fire-and-forget. An empty id shows the first listed event; `onClose` runs when the popup closes.
    static void Show(const std::string& eventId, bool playAni, std::function<void()> onClose);

    void Close() override;
    void RefreshEventList(const std::string& eventId, bool playAni);
    void OnClick_ViewTab(const std::string& eventId);

    const std::string& SelectedEventId() const { return _selectedEventId; }
    AbstractEventView* SelectedView() const { return _selectedView; }
    const std::vector<EventViewTab*>& TabButtons() const { return _tabButtons; }
    AbstractEventView* CachedView(const std::string& eventId) const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_bgImage", &EventPopup::_bgImage)
            .Reference("_viewRoot", &EventPopup::_viewRoot, platform::Need::Required)
            .Reference("_tabRoot", &EventPopup::_tabRoot, platform::Need::Required)
            .NestedTemplate("_tabTemplate", &EventPopup::_tabTemplate, platform::Need::Required)
            .Reference("_tabFocus", &EventPopup::_tabFocus);
    }

protected:
    void OnDestroy() override;

private:
    static platform::Task<void> Open(std::string eventId, bool playAni, std::function<void()> onClose);
    platform::Task<void> SetData(std::string eventId);
    platform::Task<AbstractEventView*> GetEventView(std::string eventId);
    platform::Task<void> LoadBackground(std::string eventId);
    platform::FrameRoutine HighlightTabs();

    platform::Ref<platform::Image> _bgImage;
    platform::Ref<platform::RectTransform> _viewRoot;
    platform::Ref<platform::RectTransform> _tabRoot;
    platform::TemplateRef _tabTemplate;
    platform::Ref<platform::RectTransform> _tabFocus;
    std::vector<EventViewTab*> _tabButtons;
    std::map<std::string, AbstractEventView*> _eventViews;
    AbstractEventView* _selectedView = nullptr;
    std::string _selectedEventId;
    bool _playAni = false;
};

}  // namespace QARVO::Lobby::Event
