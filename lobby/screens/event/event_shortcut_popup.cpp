/*
 * Fills a popup with one button per usable shortcut of an event and gives each button its
 * countdown. Show starts Open, which hands the event's row to SetData once the popup is there, and
 * SetData rebuilds the buttons from the nested template.
 */
#include "lobby/screens/event/event_shortcut_popup.h"

#include <string>

#include "data/store/static_info.h"
#include "foundation/extensions/scene_object_extensions.h"
#include "platform/async/fire_and_forget.h"
#include "ui/popup/popup_opening.h"
#include "ui/popup/popup_row_fill.h"

namespace QARVO::Lobby::Event {

void EventShortcutButtonCtrl::SetData(const StaticData::EventShortcut& shortCut) {
    _shortCut = shortCut;
    // A shortcut without a target passes an empty ShortcutInfo, and the false flag tells the base
    // class so.
    ShortcutButtonCtrl::SetData(shortCut.ShortcutInfo.value_or(::ShortcutInfo{}), shortCut.ShortcutInfo.has_value());
    UI::RemainTimer* timer = _remainTimer.Get();
    if (!timer) return;
    const std::optional<::Period> period = shortCut.Period();
    if (!period) {
        timer->Owner().SetActive(false);
        return;
    }
    // Switched on again here, since an earlier call without a period may have hidden it.
    timer->Owner().SetActive(true);
    // An End of 23:59:59 counts down to 00:00:00.
    timer->SetData(period->End.AddSeconds(1));
}

void EventShortcutPopup::Show(const StaticData::EventInfo& eventInfo) {
    platform::FireAndForget(Open(eventInfo.Key()), "event shortcut popup");
}

// The row is looked up again after the template load: the design tables may have been reloaded.
platform::Task<void> EventShortcutPopup::Open(std::string eventId) {
    return UI::OpenPopup<EventShortcutPopup>(
        Path, {.instance = &Instance, .fill = UI::FillWithRow<EventShortcutPopup>(&StaticInfo::EventInfo, std::move(eventId))});
}

void EventShortcutPopup::SetData(const StaticData::EventInfo& eventInfo) {
    // Old buttons go first, so filling the popup again does not add to them.
    Extensions::RemoveChild(_root->Owner());
    if (!eventInfo.HaveShortcut()) {
        Close();
        return;
    }
    size_t made = 0;
    for (const StaticData::EventShortcut& shortcut : eventInfo.Shortcuts) {
        // Skipped entries use up no number: if the second of three has no target, the names end in
        // 0 and 1.
        if (!shortcut.ShortcutInfo) continue;
        auto* button = _buttonTemplate.Instantiate<EventShortcutButtonCtrl>(&_root->Owner());
        if (!button) continue;
        // Named after its place in the list: two shortcuts may lead to the same place, yet each
        // button has a path of its own.
        button->Owner().SetName("EventShortcutButton_" + std::to_string(made++));
        button->Owner().SetActive(true);
        button->SetData(shortcut);
    }
}

std::vector<EventShortcutButtonCtrl*> EventShortcutPopup::Buttons() const {
    std::vector<EventShortcutButtonCtrl*> buttons;
    // Read from the scene on each call, so there is no separate list to keep in step with SetData.
    for (platform::SceneObject* child : _root->Owner().Children()) {
        if (auto* button = child->GetComponent<EventShortcutButtonCtrl>()) buttons.push_back(button);
    }
    return buttons;
}

void EventShortcutPopup::OnDestroy() {
    // Cleared only while it still points here, so a popup that has since taken the slot keeps it.
    if (Instance == this) Instance = nullptr;
    BasePopup::OnDestroy();
}

}  // namespace QARVO::Lobby::Event
