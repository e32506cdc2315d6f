/*
 * Turns the clicks of a tab button into calls that carry the tab's view type, and switches the
 * button's look when told to.
 */
#include "lobby/characters/info/character_info_group_tab.h"

#include <utility>

namespace QARVO::Lobby::CharacterPanel::Info {

void CharacterInfoGroupTab::Awake() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->onClick.AddListener([this] { OnClick(); });
}

void CharacterInfoGroupTab::OnDestroy() {
    // The listener added in Awake captures this, so it must not outlive the tab.
    if (UI::QvTabButton* button = _tabButton.Get()) button->onClick.RemoveAllListeners();
}

void CharacterInfoGroupTab::Init(Callback callback) {
    // The popup calls Init on every view switch; the flag keeps the first callback and lets the
    // button be initialised once.
    if (_init) return;
    _init = true;
    _onClickGroupViewType = std::move(callback);
    if (UI::QvTabButton* button = _tabButton.Get()) button->Init();
}

void CharacterInfoGroupTab::Select() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(true, true);
}

void CharacterInfoGroupTab::Deselect() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(false, true);
}

void CharacterInfoGroupTab::Disable() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetInteractable(false);
}

void CharacterInfoGroupTab::OnClick() {
    if (_onClickGroupViewType) _onClickGroupViewType(_type);
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
