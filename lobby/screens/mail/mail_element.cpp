/*
 * Draws one mail in a list cell and requests its receipt when the button is pressed. SetData keeps
 * the mail that a later click uses. The click itself does not redraw the cell; the panel's redraw
 * on OnMailReceive does that.
 */
#include "lobby/screens/mail/mail_element.h"

#include "app/services/service_manager.h"
#include "cloud/tabulon_manager.h"
#include "platform/async/fire_and_forget.h"

namespace QARVO::Lobby::Mail {

MailElement::Title MailElement::SplitTitle(const std::string& title) {
    // Exactly one dot splits: "KEY.5" gives the key "KEY" with the argument "5", while "A.B.C" and
    // "KEY" stay whole with no arguments.
    const size_t dot = title.find('.');
    if (dot == std::string::npos || title.find('.', dot + 1) != std::string::npos) return {title, {}};
    return {title.substr(0, dot), {LocaleArg(title.substr(dot + 1))}};
}

void MailElement::SetData(std::shared_ptr<Model::DB::Mail> mail) {
    _mail = std::move(mail);
    // A null mail leaves the widgets untouched, and OnClick_ReceiveMail then does nothing.
    if (!_mail) return;
    if (QvText* title = _title.Get()) {
        Title parts = SplitTitle(_mail->Title);
        title->SetLocale(parts.key, std::move(parts.args));
    }
    const auto* reward = _mail->RewardInfo(Server::TabulonManager::Instance().Settings());
    QARVO::Common::UI::RewardElementHelper::SetRewardElements(reward, _rewardElements, false, true, true);
    if (UI::QvButton* button = _receiveBt.Get()) button->SetEnable(!_mail->Received);
    for (const auto& cell : _rewardElements) {
        if (QARVO::Common::UI::RewardElement* element = cell.Get()) element->SetReceived(_mail->Received);
    }
}

void MailElement::OnClick_ReceiveMail() {
    if (!_mail) return;
    auto* services = ServiceManager::Instance().Player.get();
    if (services) platform::FireAndForget(services->Mail.ReceiveMail(_mail), "mail receipt");
}

void MailElement::OnRemainTimeEnd() {
    if (UI::QvButton* button = _receiveBt.Get()) button->SetEnable(false);
}

void MailElement::Start() {
    if (UI::QvButton* button = _receiveBt.Get()) button->onClick.AddListener([this] { OnClick_ReceiveMail(); });
}

void MailElement::OnDestroy() {
    // The listener captures this, so it must not outlive the cell.
    if (UI::QvButton* button = _receiveBt.Get()) button->onClick.RemoveAllListeners();
}

}  // namespace QARVO::Lobby::Mail
