/*
 * Builds a row of reward cells and the tween sequence that reveals them one after another.
 * GetSequence stops the previous reveal, empties the row, creates the new cells and chains one
 * AppendCell step per reveal cell. The cells are hidden while the sequence is being built, and
 * callbacks bring them back as it plays. The same sequence ends by giving touches back and
 * clearing _isTweening.
 */
#include "ui/reward_popups/reward_item_container.h"

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "ui/rewards/reward_container_element.h"

namespace UI {

using QARVO::Common::UI::RewardContainerElement;
using QARVO::Common::UI::RewardElement;
using QARVO::Common::UI::RewardElementHelper;

void RewardItemContainer::Awake() { _rectTransform = platform::Ref<platform::RectTransform>(GetComponent<platform::RectTransform>()); }

void RewardItemContainer::SetTouchable(bool touchable) {
    if (platform::CanvasGroup* group = _scrollRectGroup.Get()) group->SetBlocksRaycasts(touchable);
}

void RewardItemContainer::ClearRow() {
    platform::SceneObject* parent = _parent.Get();
    if (!parent) return;
    // Destruction lands at the end of the frame; inactive, the old cells leave the layout now.
    for (platform::SceneObject* child : parent->Children()) {
        child->SetActive(false);
        platform::Destroy(*child);
    }
    _rewardElements.clear();
}

platform::Sequence RewardItemContainer::GetSequence(const QARVO::StaticData::RewardInfo& info, bool isOrder, bool showLobby,
                                                    bool useIncomeGold) {
    // The old reveal is stopped before its cells are destroyed, so it does not go on playing over
    // the new row.
    _sequence.Kill();
    ClearRow();
    QARVO::StaticData::FixedRewardInfo reward;
    reward.RewardInfo = info;
    const QARVO::Common::UI::RewardCellTemplate cellTemplate{&_template, nullptr};
    _rewardElements = RewardElementHelper::CreateRewardElements(&reward, cellTemplate, _parent.Get(), nullptr, nullptr, _startItemScale,
                                                                true, showLobby, isOrder, nullptr, useIncomeGold);
    if (_animationTime <= 0) return {};

    _sequence = platform::NewSequence();
    _sequence.AppendInterval(kLeadIn);
    SetTouchable(false);
    if (platform::ScrollRect* scroll = _scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0);
    std::vector<RewardContainerElement*> cells;
    for (const auto& cell : _rewardElements) {
        // Cells of another type or already inactive get no step. Collecting the others first lets
        // the loop below tell which one is last.
        if (auto* reveal = dynamic_cast<RewardContainerElement*>(cell.Get()); reveal && reveal->Owner().ActiveSelf()) cells.push_back(reveal);
    }
    // With the default 0.5 s animation time, three cells that have a layout object take 0.3 + 3 *
    // (0.5 + 0.5) = 3.3 s.
    for (size_t i = 0; i < cells.size(); ++i) AppendCell(_sequence, *cells[i], i + 1 == cells.size());
    // Set while building, so IsTweening is already true when the caller receives the sequence.
    _isTweening = true;
    _sequence.AppendCallback([this] {
        SetTouchable(true);
        _isTweening = false;
    });
    return _sequence;
}

void RewardItemContainer::AppendCell(platform::Sequence& sequence, RewardElement& cell, bool last) {
    // The cast is unchecked: callers must pass a RewardContainerElement, which GetSequence ensures
    // with its dynamic_cast.
    auto& reveal = static_cast<RewardContainerElement&>(cell);
    platform::SceneObject& object = cell.Owner();
    reveal.SetEmpty();
    auto* group = object.GetComponent<platform::CanvasGroup>();
    if (!group) group = &object.AddComponent<platform::CanvasGroup>();
    group->SetAlpha(0);
    platform::SceneObject* layout = cell.Layout();
    if (layout) layout->GetTransform().SetLocalScale({_startLayoutScale, _startLayoutScale, 1});
    object.SetActive(false);

    // The callbacks run later, when the cell may already be destroyed, so they hold references and
    // test each one before use.
    const platform::Ref<platform::SceneObject> cellRef(&object);
    const platform::Ref<RewardContainerElement> revealRef(&reveal);
    const platform::Ref<platform::CanvasGroup> groupRef(group);
    platform::Sequence step = platform::NewSequence();
    step.AppendCallback([this, cellRef] {
        if (cellRef) cellRef->SetActive(true);
        // Started beside the sequence rather than appended, so the scroll to the right end adds
        // nothing to the step's length.
        if (platform::ScrollRect* scroll = _scrollRect.Get()) platform::HorizontalNormalizedPosTo(*scroll, 1, kScrollSeconds);
    });
    step.AppendInterval(_animationTime);
    step.AppendCallback([cellRef, revealRef, groupRef] {
        if (groupRef) groupRef->SetAlpha(1);
        if (cellRef) cellRef->SetActive(true);
        if (revealRef) {
            revealRef->SetEmpty();
            revealRef->Play();
        }
    });
    // A cell without a layout object waits as long as the scaling would take, which keeps the
    // rhythm even. The last one skips that wait, so what follows is not held up.
    if (layout) {
        step.Append(platform::ScaleTo(*layout, platform::Vector3{_endLayoutScale, _endLayoutScale, 1}, _animationTime)
                        .SetEase(platform::Ease::OutBack));
    } else if (!last) {
        step.AppendInterval(_animationTime);
    }
    sequence.Append(step);
}

}  // namespace UI
