/*
 * Declares the detail page that a grid slot of the book opens. One panel serves character after
 * character: SetData with a character replaces the kept record, origin and close callback, and the
 * BookInfoType overload then switches tabs within that page. The three child views are filled
 * together, so changing tabs needs no new data.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "lobby/characters/book/book_info_tab.h"
#include "lobby/characters/book/character_book_achievement_view.h"
#include "lobby/characters/book/character_book_info_view.h"
#include "lobby/characters/book/character_book_option_view.h"
#include "lobby/characters/book/character_book_slot_element.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace QARVO::Lobby::Book {

// A character's page in the collection book: the portrait flies in from the grid slot that was
// tapped, then three tabs show the character's abilities and story, its collection achievements and
// its collection options. A character the player lacks is shown at rank 0 and level 1.
class CharacterBookInfoPanel : public platform::Component {
public:
    using CharacterRef = std::shared_ptr<QARVO::Model::DB::Character>;
    using Action = std::function<void()>;

    // Starting values of MoveTime and FadeTime, in force unless a template sets those fields.
    static constexpr float kDefaultMoveTime = 0.3f;
    static constexpr float kDefaultFadeTime = 0.2f;
    // Duration of the focus mark's slide between tabs; unlike the two times above it is not a
    // template field.
    static constexpr float kFocusSeconds = 0.3f;

    // Entry point for each opening: it resets the page to the Info tab and plays the fly-in from
    // origin. onClose replaces the earlier callback and may be empty, in which case the close
    // button does nothing.
    void SetData(const CharacterData& characterData, platform::RectTransform* origin, Action onClose);
    // Redraws the three views and the two tab badges for the kept character.
    void RefreshData();
    // Selects a tab and shows its view.
    void SetData(BookInfoType tabType);
    void OnClick_BookCategoryTab(BookInfoType category);
    void OnClick_Close();

    const std::vector<platform::Ref<BookInfoTab>>& TabButtons() const { return _tabButtons; }
    BookInfoType TabType() const { return _tabType; }
    const CharacterRef& ShownCharacter() const { return _character; }
    CharacterBookSlotElement* SelectedSlot() const { return _selectedSlot.Get(); }
    CharacterBookInfoView* InfoView() const { return _infoView.Get(); }
    CharacterBookAchievementView* AchievementView() const { return _achievementView.Get(); }
    CharacterBookOptionView* OptionView() const { return _optionView.Get(); }
    RedDot::RedDotView* AchievementBadge() const { return _achievementRedDotView.Get(); }
    RedDot::RedDotView* OptionBadge() const { return _optionTabRedDotView.Get(); }
    platform::CanvasGroup* CharacterGroup() const { return _grCharacter.Get(); }

    // Both times are read when a fly-in starts, so a change takes effect at the next opening.
    float MoveTime = kDefaultMoveTime;
    float FadeTime = kDefaultFadeTime;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The strings are the field names a template uses, so they must change together with the
        // templates. The close button, focus mark and badges are not marked Required, and the code
        // checks them for null before use.
        fields.Value("MoveTime", &CharacterBookInfoPanel::MoveTime)
            .Value("FadeTime", &CharacterBookInfoPanel::FadeTime)
            .Reference("_grCharacter", &CharacterBookInfoPanel::_grCharacter, platform::Need::Required)
            .Reference("_selectedSlot", &CharacterBookInfoPanel::_selectedSlot, platform::Need::Required)
            .Reference("_tabFocus", &CharacterBookInfoPanel::_tabFocus)
            .ReferenceList("_tabButtons", &CharacterBookInfoPanel::_tabButtons, platform::Need::Required)
            .Reference("_btClose", &CharacterBookInfoPanel::_btClose)
            .Reference("_infoView", &CharacterBookInfoPanel::_infoView, platform::Need::Required)
            .Reference("_achievementView", &CharacterBookInfoPanel::_achievementView, platform::Need::Required)
            .Reference("_optionView", &CharacterBookInfoPanel::_optionView, platform::Need::Required)
            .Reference("_achievementRedDotView", &CharacterBookInfoPanel::_achievementRedDotView)
            .Reference("_optionTabRedDotView", &CharacterBookInfoPanel::_optionTabRedDotView);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Gives the tabs their click callback, hides the views and then selects tabType. It runs on
    // each opening, so a tab left open for the previous character does not carry over.
    void Init(BookInfoType tabType);
    // Returns the scene object that holds the tab's view, or null if that view is not set.
    platform::SceneObject* ViewOf(BookInfoType category) const;
    void FlyIn();

    platform::Ref<platform::CanvasGroup> _grCharacter;
    platform::Ref<CharacterBookSlotElement> _selectedSlot;
    platform::Ref<platform::RectTransform> _tabFocus;
    // Order matters: Init treats the position in this list as a BookInfoType when it hides the
    // views.
    std::vector<platform::Ref<BookInfoTab>> _tabButtons;
    BookInfoType _tabType = BookInfoType::Info;
    // The view that is active now, which a click on another tab hides.
    platform::Ref<platform::SceneObject> _selectedView;
    platform::Ref<platform::Button> _btClose;
    platform::Ref<CharacterBookInfoView> _infoView;
    platform::Ref<CharacterBookAchievementView> _achievementView;
    platform::Ref<CharacterBookOptionView> _optionView;
    platform::Ref<RedDot::RedDotView> _achievementRedDotView;
    platform::Ref<RedDot::RedDotView> _optionTabRedDotView;
    Action _onClose;
    // The rect the portrait flies out of, kept from the last SetData with a character.
    platform::Ref<platform::RectTransform> _origin;
    // Null until the first SetData with a character, and RefreshData does nothing until then.
    // Afterwards it is either the player's own record or a fresh one made from the id.
    CharacterRef _character;
    // Kept as a member so that a new fly-in can end one still running.
    platform::Sequence flyIn_;
};

}  // namespace QARVO::Lobby::Book
