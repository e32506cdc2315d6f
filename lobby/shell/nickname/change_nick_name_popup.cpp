/*
 * Runs the nickname popup: it checks the name at each edit, shows the verdict and the price, and
 * sends the confirmed name out as an event. Open fills the popup through SetData and then starts
 * its tutorial, while Start attaches the listeners. Edits go through OnValueChanged_InputField,
 * which updates labels, colour and button together; OnClick_Confirm repeats the full check before
 * sending. The rules themselves are in NickNameRules, and this code adds the banned-word lookup
 * and the current language.
 */
#include "lobby/shell/nickname/change_nick_name_popup.h"

#include <exception>

#include "data/banword/ban_word_info.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "lobby/shell/nickname/nick_name_rules.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"
#include "player/db/account.h"
#include "player/my_info/my_info.h"
#include "ui/popup/popup_opening.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::NickName {
namespace {

bool ContainsBannedWord(const std::string& value) {
    ::BanWordInfo* words = StaticInfo::Instance().BanWordInfo.get();
    // A list that isn't loaded bans nothing, unlike one that fails while being read, which refuses
    // the name.
    if (!words) return false;
    try {
        return words->Contains(value);
    } catch (const std::exception& error) {
        // Unreadable, the list cannot clear a name: refuse it rather than let a banned word through.
        platform::Log::Warning(std::string("The banned words cannot be read: ") + error.what());
        return true;
    }
}

}  // namespace

void ChangeNickNamePopup::Show() { platform::FireAndForget(Open(), "nickname popup"); }

platform::Task<void> ChangeNickNamePopup::Open() {
    return UI::OpenPopup<ChangeNickNamePopup>(Key, {.fill = [](ChangeNickNamePopup& popup) {
                                                  popup.SetData();
                                                  TutorialManager::StartSubTutorial(SubTutorialType::ChangeNickName);
                                              }});
}

int32_t ChangeNickNamePopup::Price() {
    const int32_t changes = PlayerPrefsManager::Get<int32_t>(PlayerPrefsKey::User::ChangeNickNameCount, 0);
    // With 0 changes stored the price is 0, with 1 it is 2000 and with 3 it is 6000. A negative
    // count is also free. The count is only read here; sending the new name doesn't raise it.
    return changes <= 0 ? 0 : changes * kPriceStep;
}

void ChangeNickNamePopup::Start() {
    if (::UI::QvButton* confirm = _confirmBt.Get()) confirm->onClick.AddListener([this] { OnClick_Confirm(); });
    if (platform::InputField* input = _inputField.Get()) {
        // One check serves typing, end of editing and submit, so the verdict follows the text
        // whichever event reports it last.
        auto check = [this](const std::string& value) { OnValueChanged_InputField(value); };
        input->onValueChanged.AddListener(check);
        input->onEndEdit.AddListener(check);
        input->onSubmit.AddListener(check);
    }
}

// The current nickname appears only as the placeholder, so the field's own text isn't touched.
// Both verdict labels start hidden and the button disabled, which leaves a new popup neutral until
// the first edit.
void ChangeNickNamePopup::SetData() {
    platform::InputField* input = _inputField.Get();
    if (input && MyInfo::Account()) {
        if (auto* placeholder = dynamic_cast<platform::Text*>(input->Placeholder())) placeholder->SetText(MyInfo::Account()->Nickname);
    }
    if (platform::SceneObject* warning = _warningText.Get()) warning->SetActive(false);
    if (platform::SceneObject* allow = _allowText.Get()) allow->SetActive(false);
    SetConfirm(false);
}

void ChangeNickNamePopup::SetConfirm(bool valid) {
    ::UI::QvButton* confirm = _confirmBt.Get();
    if (!confirm) return;
    // The price is read again at each call, so the button follows the stored count. A zero price
    // uses the button's free form instead of a cost of 0 Jewel.
    const int32_t price = Price();
    if (price <= 0) confirm->SetFreeEnable(valid, valid);
    else confirm->SetEnable(MoneyType::Jewel, price, valid, true, valid);
}

// Tests only the character set; length, spaces, digit-only names and banned words are left to
// IsValid.
bool ChangeNickNamePopup::ValidateString(const std::string& value) const {
    return NickNameRules::ValidateString(value, LocaleManager::Instance().CurrentLanguage);
}

void ChangeNickNamePopup::OnValueChanged_InputField(const std::string& value) {
    // The banned-word lookup is an argument, so it runs on each edit, even for a name that another
    // rule refuses.
    const bool valid = NickNameRules::IsValid(value, LocaleManager::Instance().CurrentLanguage, ContainsBannedWord(value));
    if (platform::SceneObject* warning = _warningText.Get()) warning->SetActive(!valid);
    if (platform::SceneObject* allow = _allowText.Get()) allow->SetActive(valid);
    if (platform::Image* background = _bgImage.Get()) background->SetColor(valid ? ::UI::ColorConstant::PlusValueColor() : ::UI::ColorConstant::NotEnoughColor());
    SetConfirm(valid);
}

// Reads the verdict from the allow label instead of testing the name again, so it is false before
// the first edit or without that label.
bool ChangeNickNamePopup::IsShownValid() const {
    const platform::SceneObject* allow = _allowText.Get();
    return allow && allow->ActiveSelf();
}

void ChangeNickNamePopup::OnClick_Confirm() {
    const platform::InputField* input = _inputField.Get();
    // A missing field gives an empty name, which IsValid refuses.
    const std::string name = input ? input->GetText() : std::string();
    // The button stays tappable only for a valid name; a tap that slips through changes nothing.
    if (!NickNameRules::IsValid(name, LocaleManager::Instance().CurrentLanguage, ContainsBannedWord(name))) return;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnChangeNickName, name);
    Close();
}

void ChangeNickNamePopup::Close() {
    if (platform::Button* close = CloseButton()) close->onClick.RemoveAllListeners();
    // These listeners capture this. They go before the base close so that an edit event raised
    // during closing can't run the check again.
    if (platform::InputField* input = _inputField.Get()) {
        input->onValueChanged.RemoveAllListeners();
        input->onEndEdit.RemoveAllListeners();
        input->onSubmit.RemoveAllListeners();
    }
    BasePopup::Close();
}

}  // namespace QARVO::Lobby::NickName
