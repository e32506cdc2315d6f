/*
 * Draws the current guide quest and answers taps on it. SetData looks up the quest, stores _info
 * and _isCompletable, fills the widgets from them and ends in Refresh, which decides whether the
 * strip is visible. OnClick_Reward works from the two stored fields, so a tap follows the state
 * last drawn and not a counter that has moved since.
 */
#include "lobby/screens/quest/guide_quest_panel.h"

#include <algorithm>
#include <array>

#include "data/static_data/quest_tables.h"
#include "data/store/static_info.h"
#include "foundation/extensions/number_text.h"
#include "lobby/screens/quest/quest_data.h"
#include "lobby/screens/quest/quest_screen_neighbours.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_helper.h"
#include "ui/rewards/reward_element_helper.h"

namespace QARVO::Lobby::MainView {
namespace {

// The chapter-clear goals whose description is a text of its own.
constexpr std::array<uint64_t, 8> kChapterTargetsWithOwnText{6, 7, 8, 13, 16, 19, 23, 26};

}  // namespace

void GuideQuestPanel::Start() {
    if (platform::Button* button = _rewardButton.Get()) button->onClick.AddListener([this] { OnClick_Reward(); });
}

void GuideQuestPanel::OnDestroy() {
    if (platform::Button* button = _rewardButton.Get()) button->onClick.RemoveAllListeners();
}

void GuideQuestPanel::SetData() {
    const auto* counter = MyInfo::Progresses().Find("GuideQuest");
    // Without a record the chain starts at 1, so the row is "Guide_1"; a stored 4 gives "Guide_4".
    const uint64_t n = counter && *counter ? (*counter)->Value : 1;
    const auto& table = StaticInfo::Instance().GuideQuestInfo;
    // Overwritten even when nothing is found, so the previous quest is dropped: taps then do
    // nothing and a later Refresh keeps the strip hidden.
    _info = table ? (*table)["Guide_" + std::to_string(n)] : nullptr;
    if (!_info) {
        if (platform::RectTransform* root = _root.Get()) root->Owner().SetActive(false);
        return;
    }
    const uint64_t progress = Quest::ProgressValueOf(_info->GetProgressKey());
    const uint64_t target = _info->Count;
    if (QvText* name = _missionName.Get()) name->SetLocale(_info->GetName(), {LocaleArg(std::to_string(n))});
    if (QvText* desc = _missionDesc.Get()) {
        // Both the key and the target must match. Target 13 picks the text ending in "_13", which
        // takes no argument; target 14 uses the row's own description with 14 filled in.
        const bool ownText = _info->BaseProgressKey == "MapGroup_Clear_New_Chapter_1" &&
                             std::find(kChapterTargetsWithOwnText.begin(), kChapterTargetsWithOwnText.end(), target) != kChapterTargetsWithOwnText.end();
        if (ownText) {
            desc->SetLocale("Data_Mission_GuideQuestInfo_MapGroup_Clear_New_Chapter_1_" + std::to_string(target));
        } else {
            desc->SetLocale(_info->Desc(), {LocaleArg(Extensions::ToThousandString(target))});
        }
    }
    // Reaching the target exactly is enough, and a target of 0 counts as reached at once.
    _isCompletable = progress >= target;
    if (platform::RectTransform* rect = _rect.Get()) {
        rect->SetSizeWithCurrentAnchors(platform::RectAxis::Vertical, _isCompletable ? kCompletableHeight : kOpenHeight);
    }
    if (auto* reward = _rewardElement.Get()) reward->Owner().SetActive(_isCompletable);
    if (platform::Image* image = _completableImage.Get()) image->Owner().SetActive(_isCompletable);
    if (platform::RectTransform* effect = _completableEffect.Get()) effect->Owner().SetActive(_isCompletable);
    if (platform::RectTransform* prevent = _preventReward.Get()) prevent->Owner().SetActive(_isCompletable);
    // The hand shows only while the goal is open, and no longer once Chapter_30 is cleared.
    if (platform::RectTransform* hand = _handRoot.Get()) hand->Owner().SetActive(!_isCompletable && !MyInfo::IsClearMap("Chapter_30"));
    // A counter past its goal is cut back to the target: 12 of 10 reads 10/10, while 3 of 10 stays
    // 3/10.
    const uint64_t shown = _isCompletable ? target : std::min(progress, target);
    if (QvText* count = _progressCount.Get()) count->SetText(Extensions::ToThousandString(shown) + "/" + Extensions::ToThousandString(target));
    if (auto* reward = _rewardElement.Get()) {
        QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(_info->FixedRewardInfo, *reward, false, true);
        reward->SetReceived(false);
    }
    // Has to come last, as it may hide the strip again while the tutorial lock holds.
    Refresh();
}

void GuideQuestPanel::Refresh() {
    platform::RectTransform* root = _root.Get();
    if (!root) return;
    root->Owner().SetActive(_info != nullptr && !TutorialManager::LockState("InGameUltSkillUse_End"));
    // Anchors in opposite corners with zero offsets make the root fill its parent, whatever height
    // that has.
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({1, 1});
    root->SetOffsetMin({0, 0});
    root->SetOffsetMax({0, 0});
}

void GuideQuestPanel::OnClick_Reward() {
    if (!_info) return;
    // An open goal leads to its shortcut and returns, so the claim request below goes out only for
    // a reached one.
    if (!_isCompletable) return ShortcutHelper::Play(&_info->ShortcutInfo);
    Quest::QuestScreenNeighbours::RequestCompleteGuideMission(_info);
}

}  // namespace QARVO::Lobby::MainView
