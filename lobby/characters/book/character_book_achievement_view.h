#pragma once

#include <memory>
#include <vector>

#include "data/static_data/quest_tables.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/templates/field_declarations.h"
#include "player/db/progress.h"
#include "ui/rewards/reward_element.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::Book {

// One collection achievement of a character: its name with the character's, the next target, the
// progress bar and count, and the reward with its claim button. The targets step by the row's
// Count up to MAX_COUNT steps; once every step is rewarded the reward shows its received mark.
class CharacterBookAchievementCellView : public platform::Component {
public:
    using Progress = QARVO::Model::DB::Progress;

    // Reads the character's own counter of the achievement (ProgressKey), or a new, empty record
    // while the player has none. True when the achievement can be claimed now.
    bool SetData(const QARVO::Model::DB::Character& character, const QARVO::StaticData::CharacterAchievementInfo& info);
    bool SetData(const QARVO::Model::DB::Character& character, const QARVO::StaticData::CharacterAchievementInfo& info,
                 const Progress& progress);
    // The claim and the shortcut do nothing: no service rewards the book's achievements yet.
    void OnClick_CompleteMission() {}
    void OnClick_Shortcut() {}

    // The key of a character's counter of an achievement: the row's progress key and the character id.
    static std::string ProgressKey(const QARVO::StaticData::CharacterAchievementInfo& info, const std::string& characterId);

    platform::Slider* ProgressSlider() const { return _slider.Get(); }
    QvText* ProgressCount() const { return _progressCount.Get(); }
    QvText* MissionName() const { return _missionName.Get(); }
    UI::QvButton* RewardButton() const { return _rewardButton.Get(); }
    platform::Button* ShortcutButton() const { return _shortCutButton.Get(); }
    QARVO::Common::UI::RewardElement* Reward() const { return _rewardElement.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_characterIcon", &CharacterBookAchievementCellView::_characterIcon)
            .Reference("_missionName", &CharacterBookAchievementCellView::_missionName, platform::Need::Required)
            .Reference("_missionDesc", &CharacterBookAchievementCellView::_missionDesc)
            .Reference("_slider", &CharacterBookAchievementCellView::_slider, platform::Need::Required)
            .Reference("_progressCount", &CharacterBookAchievementCellView::_progressCount, platform::Need::Required)
            .Reference("_shortCutButton", &CharacterBookAchievementCellView::_shortCutButton)
            .Reference("_rewardButton", &CharacterBookAchievementCellView::_rewardButton, platform::Need::Required)
            .Reference("_rewardElement", &CharacterBookAchievementCellView::_rewardElement, platform::Need::Required);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Image> _characterIcon;
    platform::Ref<QvText> _missionName;
    platform::Ref<QvText> _missionDesc;
    platform::Ref<platform::Slider> _slider;
    platform::Ref<QvText> _progressCount;
    platform::Ref<platform::Button> _shortCutButton;
    platform::Ref<UI::QvButton> _rewardButton;
    platform::Ref<QARVO::Common::UI::RewardElement> _rewardElement;
    const QARVO::StaticData::CharacterAchievementInfo* _info = nullptr;
    std::shared_ptr<const QARVO::Model::DB::Character> _character;
};

// The collection achievements of a character, one cell per design row, the claimable ones first.
class CharacterBookAchievementView : public platform::Component {
public:
    void SetData(const QARVO::Model::DB::Character& character);

    bool HasCompletable() const { return _hasCompletable; }
    const std::vector<platform::Ref<CharacterBookAchievementCellView>>& Cells() const { return _characterBookAchievementCellViews; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_characterBookAchievementCellViews", &CharacterBookAchievementView::_characterBookAchievementCellViews,
                             platform::Need::Required)
            .Reference("_Root", &CharacterBookAchievementView::_Root);
    }

private:
    std::vector<platform::Ref<CharacterBookAchievementCellView>> _characterBookAchievementCellViews;
    platform::Ref<platform::RectTransform> _Root;
    bool _hasCompletable = false;
};

}  // namespace QARVO::Lobby::Book
