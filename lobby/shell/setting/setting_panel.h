/*
 * Declares the settings panel and the account link element it contains. SettingPanel owns no
 * option values itself: it holds references to the slider, switch and frame-rate elements and has
 * them refill in Show. LoginElement works alone once clicked, but the panel decides whether it is
 * visible. Both are filled from templates through DeclareFields, and the source file checks each
 * reference before using it.
 */
#pragma once

#include <string>

#include "lobby/shell/setting/setting_elements.h"
#include "platform/async/task.h"
#include "platform/locale/system_language.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Setting {

// The link of the account to the platform games sign-in.
class LoginElement : public platform::Component {
public:
    // Resets the two marks. SettingPanel::Show calls it just before it decides whether this
    // element is visible.
    void SetData();
    // Has three outcomes: nothing if the id is already linked, a sign-in attempt if there is no
    // social id, otherwise the link itself.
    void OnClick_Login();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The strings are the names a template uses for these fields, so renaming one breaks its
        // templates even though the code still compiles.
        fields.Reference("_firstMark", &LoginElement::_firstMark)
            .Reference("_secondMark", &LoginElement::_secondMark)
            .Reference("_loginBt", &LoginElement::_loginBt);
    }

protected:
    void Start() override;

private:
    // Ends in a success or failure toast; a failed link leaves the stored id and the session as
    // they were.
    platform::Task<void> Link(std::string userId);
    // Does nothing unless the player services, the account and the auth record are all present.
    void StartSessionUnderLinkedId();

    platform::Ref<platform::SceneObject> _firstMark;
    platform::Ref<platform::SceneObject> _secondMark;
    platform::Ref<platform::Button> _loginBt;
};

// The lobby's settings: volumes, switches, frame rate, language, the account id, coupons, the policy
// pages, the version and the account link. Every option is a local preference.
class SettingPanel : public platform::Component {
public:
    // Where the privacy policy and the terms of service open; settings of the product.
    inline static std::string PrivacyPolicyAddress = "https://qarvo.invalid/privacy";
    // Mutable and shared by all panels; it is read at the moment of the click, so a change applies
    // to the next opening.
    inline static std::string TermsOfServiceAddress = "https://qarvo.invalid/terms";

    // Refills every widget but does not activate the panel's own object; the caller has to do
    // that.
    void Show();
    void OnClick_PrivatePolicy();
    void OnClick_TermsOfService();
    // The terms page in the system browser, for every screen that offers the terms.
    static void OpenTermsOfService();
    void OnClick_CopyOid();
    void OnClick_SelectLanguage();
    void OnClick_Korean() { ChangeLanguage(platform::SystemLanguage::Korean); }
    void OnClick_English() { ChangeLanguage(platform::SystemLanguage::English); }
    void OnClick_Japanese() { ChangeLanguage(platform::SystemLanguage::Japanese); }
    void OnClick_Coupon();
    // Applies and saves the language at once, without a confirmation step, and folds the picker.
    void ChangeLanguage(platform::SystemLanguage systemLanguage);

    // The text the account id copies: the key's id code, empty for a key without padding.
    static std::string CopiedOid(const std::string& authOidAccount);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_selectedLanguage", &SettingPanel::_selectedLanguage)
            .Reference("_selectLanguageBt", &SettingPanel::_selectLanguageBt)
            .Reference("_grSelectLanguage", &SettingPanel::_grSelectLanguage)
            .Reference("_koreanBt", &SettingPanel::_koreanBt)
            .Reference("_englishBt", &SettingPanel::_englishBt)
            .Reference("_japaneseBt", &SettingPanel::_japaneseBt)
            .Reference("_bgm", &SettingPanel::_bgm)
            .Reference("_sfx", &SettingPanel::_sfx)
            .Reference("_vcfx", &SettingPanel::_vcfx)
            .Reference("_fx", &SettingPanel::_fx)
            .Reference("_autoRankUp", &SettingPanel::_autoRankUp)
            .Reference("_saveMode", &SettingPanel::_saveMode)
            .Reference("_performance", &SettingPanel::_performance)
            .Reference("_oidAccount", &SettingPanel::_oidAccount)
            .Reference("_oidCopyBt", &SettingPanel::_oidCopyBt)
            .Reference("_couponBt", &SettingPanel::_couponBt)
            .Reference("_couponInputField", &SettingPanel::_couponInputField)
            .Reference("_privatePolicyBt", &SettingPanel::_privatePolicyBt)
            .Reference("_termsOfServiceBt", &SettingPanel::_termsOfServiceBt)
            .Reference("_version", &SettingPanel::_version)
            .Reference("_loginElement", &SettingPanel::_loginElement)
            .Reference("_closeBt", &SettingPanel::_closeBt);
    }

protected:
    // Runs before any click can arrive and adds the listeners only; the values come from Show.
    void Awake() override;
    void OnDestroy() override;

private:
    // Enables the button of the current language and disables the other two; in any other language
    // all three are disabled.
    void SetLanguageButtons();

    platform::Ref<QvText> _selectedLanguage;
    platform::Ref<platform::Button> _selectLanguageBt;
    // The picker that opens on _selectLanguageBt and folds again on Show or on a choice.
    platform::Ref<platform::SceneObject> _grSelectLanguage;
    platform::Ref<::UI::QvButton> _koreanBt, _englishBt, _japaneseBt;
    // Each slider carries its own SettingType from the template; the panel does not check that it
    // matches the field name.
    platform::Ref<SettingSliderElement> _bgm, _sfx, _vcfx;
    platform::Ref<SettingButtonElement> _fx, _autoRankUp, _saveMode;
    platform::Ref<PerformanceSettingElement> _performance;
    // Shows a shortened form of the account key, while the copy button derives its text from the
    // full key.
    platform::Ref<QvText> _oidAccount;
    platform::Ref<platform::Button> _oidCopyBt, _couponBt;
    platform::Ref<platform::InputField> _couponInputField;
    platform::Ref<platform::Button> _privatePolicyBt, _termsOfServiceBt;
    platform::Ref<QvText> _version;
    // Its whole object is switched on or off by Show, not just its button.
    platform::Ref<LoginElement> _loginElement;
    platform::Ref<platform::Button> _closeBt;
};

}  // namespace QARVO::Lobby::Setting
