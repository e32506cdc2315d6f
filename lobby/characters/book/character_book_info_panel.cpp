/*
 * Drives a character's page in the book. SetData with a character picks the record to show, fills
 * the three views, opens the Info tab and starts the fly-in. From then on tab clicks only switch
 * which view is active, while RefreshData refills all of them for the kept _character. The page
 * does not hide itself: closing is left to the callback its opener passed in.
 */
#include "lobby/characters/book/character_book_info_panel.h"

#include <utility>

#include "player/db/character.h"
#include "player/db/progress_helper.h"
#include "player/my_info/my_info.h"
#include "ui/visual/fly_in_sequence.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Lobby::Book {

void CharacterBookInfoPanel::Awake() {
    if (platform::Button* button = _btClose.Get()) button->onClick.AddListener([this] { OnClick_Close(); });
}

void CharacterBookInfoPanel::OnDestroy() {
    if (platform::Button* button = _btClose.Get()) button->onClick.RemoveAllListeners();
}

void CharacterBookInfoPanel::SetData(const CharacterData& characterData, platform::RectTransform* origin, Action onClose) {
    _onClose = std::move(onClose);
    _origin = platform::Ref<platform::RectTransform>(origin);
    if (CharacterBookSlotElement* slot = _selectedSlot.Get()) slot->SetData(&characterData, nullptr, false);
    // The group starts invisible because the fly-in fades it in after the slot has moved.
    if (platform::CanvasGroup* group = _grCharacter.Get()) group->SetAlpha(0);
    const std::string id = characterData.Id.value_or("");
    _character = MyInfo::Characters().Get(id);
    // For a character the player lacks, a record made from the id alone is kept in this panel; it
    // is not added to the player's characters here.
    if (!_character) _character = std::make_shared<QARVO::Model::DB::Character>(id);
    RefreshData();
    Init(BookInfoType::Info);
    FlyIn();
}

void CharacterBookInfoPanel::RefreshData() {
    if (!_character) return;
    if (CharacterBookInfoView* view = _infoView.Get()) view->SetData(*_character);
    if (CharacterBookAchievementView* view = _achievementView.Get()) view->SetData(*_character);
    if (CharacterBookOptionView* view = _optionView.Get()) view->SetData(*_character);
    // Both badges are set after the views are filled, since the achievement view works out
    // HasCompletable during its SetData.
    if (RedDot::RedDotView* badge = _achievementRedDotView.Get()) badge->Active(_achievementView && _achievementView->HasCompletable());
    if (RedDot::RedDotView* badge = _optionTabRedDotView.Get()) badge->Active(_optionView && _optionView->HasNew());
}

platform::SceneObject* CharacterBookInfoPanel::ViewOf(BookInfoType category) const {
    platform::Component* view = nullptr;
    switch (category) {
        case BookInfoType::Achievement: view = _achievementView.Get(); break;
        case BookInfoType::Option: view = _optionView.Get(); break;
        // Info and any value outside the enum end up at the info view.
        default: view = _infoView.Get(); break;
    }
    return view ? &view->Owner() : nullptr;
}

void CharacterBookInfoPanel::Init(BookInfoType tabType) {
    // The tab index doubles as a BookInfoType value when hiding views: 0 is Info, 1 Achievement, 2
    // Option. All three views are hidden only if there are at least three entries in _tabButtons.
    // The click callback uses the tab's own BookInfo instead.
    for (size_t i = 0; i < _tabButtons.size(); ++i) {
        if (BookInfoTab* tab = _tabButtons[i].Get()) tab->Init([this](BookInfoType category) { OnClick_BookCategoryTab(category); });
        if (platform::SceneObject* view = ViewOf(static_cast<BookInfoType>(i))) view->SetActive(false);
    }
    SetData(tabType);
}

void CharacterBookInfoPanel::SetData(BookInfoType tabType) {
    _tabType = tabType;
    for (const auto& ref : _tabButtons) {
        BookInfoTab* tab = ref.Get();
        if (!tab) continue;
        if (tab->BookInfo() != tabType) {
            tab->Deselect();
            continue;
        }
        tab->Select();
        platform::RectTransform* focus = _tabFocus.Get();
        const auto* tabRect = tab->Owner().GetComponent<platform::RectTransform>();
        // The focus mark glides to the chosen tab's anchored position instead of jumping there.
        if (focus && tabRect) platform::AnchorPosTo(*focus, tabRect->AnchoredPosition(), kFocusSeconds);
    }
    platform::SceneObject* view = ViewOf(tabType);
    // Remembered so that the next tab click knows which view to hide.
    _selectedView = platform::Ref<platform::SceneObject>(view);
    if (view) view->SetActive(true);
    // Opening the Option tab counts as having seen the new options, so the character's mark is
    // removed and the badge turned off directly, without a RefreshData.
    if (tabType == BookInfoType::Option && _character) {
        QARVO::Model::DB::ProgressHelper::RemoveNewOptionCharacter(_character->Id);
        if (RedDot::RedDotView* badge = _optionTabRedDotView.Get()) badge->Active(false);
    }
}

void CharacterBookInfoPanel::OnClick_BookCategoryTab(BookInfoType category) {
    if (category != _tabType) {
        // Hidden before SetData, which replaces _selectedView. A click on the current tab skips
        // this block and only plays the sound.
        if (platform::SceneObject* shown = _selectedView.Get()) shown->SetActive(false);
        SetData(category);
    }
    UI::UISoundHelper::PlayAndForget(UI::UISoundHelper::ButtonClickId());
}

void CharacterBookInfoPanel::OnClick_Close() {
    if (_onClose) _onClose();
}

// The selected slot travels from the tapped grid slot to its own place and size, then the rest of
// the page fades in. A fly-in still under way ends first, so the slot starts from its own place.
void CharacterBookInfoPanel::FlyIn() {
    CharacterBookSlotElement* slot = _selectedSlot.Get();
    // Stays null when there is no slot, and is handed on to PlayFlyIn like that.
    auto* rect = slot ? slot->Owner().GetComponent<platform::RectTransform>() : nullptr;
    ::UI::PlayFlyIn(flyIn_, rect, _origin.Get(), ::UI::FlyInSize::Own, MoveTime, _grCharacter.Get(), FadeTime);
}

}  // namespace QARVO::Lobby::Book
