/*
 * Fills a character's achievement cells from the static achievement table and the player's
 * progress counters. The view hands one table row to each cell; the cell looks up its counter,
 * works out target, bar and buttons, and returns whether a reward can be claimed. The view uses
 * that answer to order the cells and to set _hasCompletable, which the owner reads for its badge
 * after SetData.
 */
#include "lobby/characters/book/character_book_achievement_view.h"

#include <algorithm>
#include <string>

#include "data/battle_records/actors/character_data.h"
#include "data/store/static_info.h"
#include "foundation/extensions/number_text.h"
#include "foundation/locale/locale_manager.h"
#include "platform/ui/layout_rebuilder.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/sprites/constant.h"
#include "ui/widgets/gray_extension.h"

namespace QARVO::Lobby::Book {

using QARVO::StaticData::CharacterAchievementInfo;

void CharacterBookAchievementCellView::Start() {
    if (UI::QvButton* button = _rewardButton.Get()) button->onClick.AddListener([this] { OnClick_CompleteMission(); });
    if (platform::Button* button = _shortCutButton.Get()) button->onClick.AddListener([this] { OnClick_Shortcut(); });
}

void CharacterBookAchievementCellView::OnDestroy() {
    if (UI::QvButton* button = _rewardButton.Get()) button->onClick.RemoveAllListeners();
    if (platform::Button* button = _shortCutButton.Get()) button->onClick.RemoveAllListeners();
}

// Joins the two parts with an underscore: a base key "abc" and the id "7" give "abc_7". Each
// character therefore has a separate counter for the same row.
std::string CharacterBookAchievementCellView::ProgressKey(const CharacterAchievementInfo& info, const std::string& characterId) {
    return info.BaseProgressKey + "_" + characterId;
}

bool CharacterBookAchievementCellView::SetData(const QARVO::Model::DB::Character& character, const CharacterAchievementInfo& info) {
    const auto counter = MyInfo::Progresses().Get(ProgressKey(info, character.Id));
    return SetData(character, info, counter ? *counter : Progress());
}

bool CharacterBookAchievementCellView::SetData(const QARVO::Model::DB::Character& character, const CharacterAchievementInfo& info,
                                               const Progress& progress) {
    // _info keeps only the address of the row, so the row must outlive its use by the cell, while
    // the character is copied.
    _info = &info;
    _character = std::make_shared<const QARVO::Model::DB::Character>(character);
    if (platform::Image* icon = _characterIcon.Get()) icon->SetSprite(UI::Constant::GetCharacterSmallSprite(character.Id));

    const LocaleManager& locale = LocaleManager::Instance();
    const CharacterData* record = character.Info();
    // Without a static record the raw id stands in for the translated name.
    const std::string characterName = record ? locale.Get(record->Name()) : character.Id;
    if (QvText* name = _missionName.Get()) name->SetText(characterName + " - " + locale.Get(info.Name()));

    const uint64_t value = progress.Value;
    const uint64_t rewarded = progress.RewardedValue;
    // The rewarded value at which nothing is left to claim: with a Count of 10 it is 10 times
    // MAX_COUNT.
    const uint64_t cap = CharacterAchievementInfo::MAX_COUNT * info.Count;
    const uint64_t target = info.TargetCount(rewarded);
    if (QvText* desc = _missionDesc.Get()) desc->SetLocale(info.Desc(), {LocaleArg(Extensions::ToThousandString(target))});

    const bool allRewarded = rewarded >= cap;
    // The count is held at the target while rewards remain. With a target of 20, a value of 27
    // shows "20/20" and is claimable, and 13 shows "13/20" and is not. Once all is rewarded the
    // real value is shown, even above the target.
    const uint64_t shown = allRewarded ? value : std::min(value, target);
    const bool claimable = !allRewarded && value >= target;
    if (platform::Slider* slider = _slider.Get()) {
        slider->Owner().SetActive(true);
        slider->SetMinValue(0);
        slider->SetMaxValue(static_cast<float>(target));
        slider->SetValue(static_cast<float>(shown));
    }
    if (QvText* count = _progressCount.Get()) count->SetText(Extensions::ToThousandString(shown) + "/" + Extensions::ToThousandString(target));
    if (UI::QvButton* button = _rewardButton.Get()) {
        button->SetEnable(claimable, claimable);
        button->Owner().SetActive(true);
        UI::GrayExtension::SetGray(*button, !claimable, false);
    }
    if (platform::Button* shortcut = _shortCutButton.Get()) shortcut->Owner().SetActive(!allRewarded && value < target);
    if (QARVO::Common::UI::RewardElement* reward = _rewardElement.Get()) {
        QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(info.FixedRewardInfo, *reward, true, false);
        reward->SetReceived(allRewarded);
    }
    return claimable;
}

void CharacterBookAchievementView::SetData(const QARVO::Model::DB::Character& character) {
    // Cleared first because the loop only ever turns it on.
    _hasCompletable = false;
    const auto& table = StaticInfo::Instance().CharacterAchievementInfo;
    if (table) {
        size_t i = 0;
        for (const CharacterAchievementInfo& row : table->GetList()) {
            // Rows beyond the last cell are not shown. The index also moves on past an empty
            // reference, which uses up its row.
            if (i >= _characterBookAchievementCellViews.size()) break;
            CharacterBookAchievementCellView* cell = _characterBookAchievementCellViews[i++].Get();
            if (!cell) continue;
            const bool ok = cell->SetData(character, row);
            platform::SceneObject& object = cell->Owner();
            const size_t last = object.Parent() ? object.Parent()->Children().size() - 1 : 0;
            // Claimable cells go to the front one by one, the others to the end. For rows A, B, C,
            // D with B and D claimable the order becomes D, B, A, C: claimable ones reversed, the
            // rest in table order.
            object.SetSiblingIndex(ok ? 0 : last);
            _hasCompletable = _hasCompletable || ok;
        }
    }
    // Runs after the loop, when texts and sibling order are final.
    if (platform::RectTransform* root = _Root.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

}  // namespace QARVO::Lobby::Book
