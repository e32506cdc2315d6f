/*
 * Forwards clicks on the tab button to the callback handed to Init, along with the stored event
 * id, and switches the button's look; a widget whose reference is empty is skipped.
 */
#include "lobby/screens/event/event_view_tab.h"

void EventViewTab::Awake() {
    if (UI::QvTabButton* button = _tabButton.Get()) {
        button->onClick.AddListener([this] {
            // Id and callback are read at click time, so this one listener serves whatever Init
            // stored last; a click before Init does nothing.
            if (_onClickTab) _onClickTab(eventId_);
        });
    }
}

void EventViewTab::OnDestroy() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->onClick.RemoveAllListeners();
}

void EventViewTab::Init(const std::string& eventId, const std::string& localeName, std::function<void(const std::string&)> onClickTab) {
    eventId_ = eventId;
    if (QvText* text = _enableText.Get()) text->SetLocale(localeName);
    if (QvText* text = _disableText.Get()) text->SetLocale(localeName);
    if (UI::QvTabButton* button = _tabButton.Get()) button->Init();
    _onClickTab = std::move(onClickTab);
    if (auto* badge = _redDotView.Get()) badge->SetRedDotType("Event_" + eventId + "_Tab");
}

void EventViewTab::Select() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(true, true);
}

void EventViewTab::Deselect() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(false, true);
}

void EventViewTab::Disable() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetInteractable(false);
}
