#pragma once

#include "data/static_data/event_info.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/template_ref.h"
#include "ui/popup/base_popup.h"
#include "ui/rewards/shortcut_button_ctrl.h"
#include "ui/visual/remain_timer.h"

namespace QARVO::Lobby::Event {

// One place where the player earns what an event counts. A click runs its target through the
// shortcut helper; its countdown runs to one second past the end of the event the shortcut names,
// and is hidden when that event is not in the design data.
class EventShortcutButtonCtrl : public QARVO::Common::UI::ShortcutButtonCtrl {
public:
    void SetData(const StaticData::EventShortcut& shortCut);
    // Kept for the template's wiring; it changes nothing.
    void SetButton() {}
    const StaticData::EventShortcut& ShortCut() const { return _shortCut; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        ShortcutButtonCtrl::DeclareFields(fields);
        fields.Reference("_remainTimer", &EventShortcutButtonCtrl::_remainTimer);
    }

private:
    platform::Ref<UI::RemainTimer> _remainTimer;
    StaticData::EventShortcut _shortCut;
};

// The list of an event's shortcuts, one button per shortcut that has a target, in table order. An
// event without such a shortcut closes the popup as soon as it opens.
class EventShortcutPopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "EventShortcutPopup";
    static inline EventShortcutPopup* Instance = nullptr;

    // Fire-and-forget.
    static void Show(const StaticData::EventInfo& eventInfo);

    void SetData(const StaticData::EventInfo& eventInfo);
    std::vector<EventShortcutButtonCtrl*> Buttons() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_root", &EventShortcutPopup::_root, platform::Need::Required)
            .NestedTemplate("_buttonTemplate", &EventShortcutPopup::_buttonTemplate, platform::Need::Required);
    }

protected:
    void OnDestroy() override;

private:
    static platform::Task<void> Open(std::string eventId);

    platform::Ref<platform::RectTransform> _root;
    platform::TemplateRef _buttonTemplate;
};

}  // namespace QARVO::Lobby::Event
