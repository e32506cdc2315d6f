#pragma once

#include <functional>
#include <string>

#include "lobby/shell/red_dot/red_dot_view.h"
#include "ui/popup/base_ui.h"
#include "ui/widgets/qv_tab_button.h"
#include "ui/widgets/qv_text.h"

// A tab of the event popup: the event's name in a selected and an unselected look, and the event's
// badge. It stays clickable either way.
class EventViewTab : public UI::BaseUI {
public:
    const std::string& EventId() const { return eventId_; }

    void Init(const std::string& eventId, const std::string& localeName, std::function<void(const std::string&)> onClickTab);
    void Select();
    void Deselect();
    void Disable();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_tabButton", &EventViewTab::_tabButton, platform::Need::Required)
            .Reference("_enableText", &EventViewTab::_enableText)
            .Reference("_disableText", &EventViewTab::_disableText)
            .Reference("_redDotView", &EventViewTab::_redDotView);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<UI::QvTabButton> _tabButton;
    platform::Ref<QvText> _enableText;
    platform::Ref<QvText> _disableText;
    platform::Ref<QARVO::Lobby::RedDot::RedDotView> _redDotView;
    std::function<void(const std::string&)> _onClickTab;
    std::string eventId_;
};
