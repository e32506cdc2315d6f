#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ui/popup/base_ui.h"
#include "ui/widgets/qv_tab_button.h"

namespace QARVO::Lobby::Social {

// A tab of the ranking and friend popups that stands for one value of TType (a board, a measure or
// a view): its click hands that value to the owner's callback. Selected it shows the enabled look,
// otherwise the disabled one; it stays clickable either way.
template <class TType>
class SocialTab : public UI::BaseUI {
public:
    using Callback = std::function<void(TType)>;

    // Once per tab: initialises the button and keeps the callback.
    void Init(Callback onClick) {
        if (_init) return;
        _init = true;
        if (UI::QvTabButton* button = _tabButton.Get()) button->Init();
        onClick_ = std::move(onClick);
    }
    void Select() { SetLook(true); }
    void Deselect() { SetLook(false); }
    void Disable() {
        if (UI::QvTabButton* button = _tabButton.Get()) button->SetInteractable(false);
    }
    void OnClick() {
        if (onClick_) onClick_(type_);
    }

    TType Type() const { return type_; }

    // `typeField` names the template's field of the tab's value.
    template <class Self>
    static void DeclareTabFields(platform::FieldDeclarations<Self>& fields, std::string typeField) {
        fields.Value(std::move(typeField), &SocialTab::type_).Reference("_tabButton", &SocialTab::_tabButton, platform::Need::Required);
    }
    UI::QvTabButton* TabButton() const { return _tabButton.Get(); }

protected:
    // The template's binding of the button's click to this tab.
    void Awake() override {
        if (UI::QvTabButton* button = _tabButton.Get()) button->onClick.AddListener([this] { OnClick(); });
    }
    void OnDestroy() override {
        if (UI::QvTabButton* button = _tabButton.Get()) button->onClick.RemoveAllListeners();
    }
    void SetLook(bool selected) {
        if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(selected, true);
    }

    TType type_{};
    platform::Ref<UI::QvTabButton> _tabButton;
    Callback onClick_;
    bool _init = false;
};

}  // namespace QARVO::Lobby::Social
