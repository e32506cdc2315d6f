/*
 * Fills the account's part of the top bar from the cached account and ties its button to the
 * nickname popup. Nothing here listens for account changes, so the caller has to run SetData again
 * after one.
 */
#include "lobby/shell/top/account_element.h"

#include <string>

#include "data/static_data/account_character_tables.h"
#include "lobby/shell/nickname/change_nick_name_popup.h"
#include "player/db/account.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::MainView::Top {

void AccountElement::Awake() {
    if (platform::Button* button = _button.Get()) button->onClick.AddListener([] { NickName::ChangeNickNamePopup::Show(); });
}

void AccountElement::OnDestroy() {
    if (platform::Button* button = _button.Get()) button->onClick.RemoveAllListeners();
}

void AccountElement::SetData() {
    const auto& account = MyInfo::Account();
    // Until an account is cached, the labels and the gauge keep whatever they showed before.
    if (!account) return;
    if (QvText* name = _nickName.Get()) {
        name->SetPlayerText(account->Nickname.empty() ? MyInfo::GetSimpleAuthOidAccount(MyInfo::AuthOidAccount()) : account->Nickname);
    }
    if (platform::Text* level = _level.Get()) level->SetText(std::to_string(account->Level));
    if (platform::Slider* gauge = _expGauge.Get()) {
        // The maximum goes in before the value, so the experience is set against the range of the
        // current level and not the previous one's.
        gauge->SetMaxValue(static_cast<float>(StaticData::AccountLevelUpInfo::GetNeedExp(account->Level)));
        gauge->SetValue(static_cast<float>(account->Exp));
    }
}

std::string AccountElement::NickNameText() const {
    const QvText* name = _nickName.Get();
    return name ? name->GetText() : std::string();
}

std::string AccountElement::LevelText() const {
    const platform::Text* level = _level.Get();
    return level ? level->GetText() : std::string();
}

}  // namespace QARVO::Lobby::MainView::Top
