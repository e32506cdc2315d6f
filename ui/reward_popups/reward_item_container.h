#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/templates/template_ref.h"
#include "player/goods/reward_info.h"
#include "ui/rewards/reward_element_helper.h"

namespace UI {

// The strip of the reward reveal: a horizontal scroll row of reveal cells that come in one after
// the other, each first shown dim, then faded in, scaled up and opened. While it reveals, the row
// ignores touches and IsTweening is set.
class RewardItemContainer : public platform::Component {
public:
    // Seconds before the first cell comes in.
    static constexpr double kLeadIn = 0.3;
    static constexpr double kScrollSeconds = 0.1;

    // Makes the row anew and returns its reveal; an empty sequence when `_animationTime` is not above
    // 0 (the cells are then shown at once).
    platform::Sequence GetSequence(const QARVO::StaticData::RewardInfo& info, bool isOrder, bool showLobby, bool useIncomeGold);
    bool IsTweening() const { return _isTweening; }
    const QARVO::Common::UI::RewardElementHelper::Cells& Cells() const { return _rewardElements; }
    float AnimationTime() const { return _animationTime; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_parent", &RewardItemContainer::_parent, platform::Need::Required)
            .NestedTemplate("_template", &RewardItemContainer::_template, platform::Need::Required)
            .Value("_startItemScale", &RewardItemContainer::_startItemScale)
            .Value("_startLayoutScale", &RewardItemContainer::_startLayoutScale)
            .Value("_endLayoutScale", &RewardItemContainer::_endLayoutScale)
            .Value("_animationTime", &RewardItemContainer::_animationTime)
            .Reference("_scrollRect", &RewardItemContainer::_scrollRect, platform::Need::Required)
            .Reference("_scrollRectGroup", &RewardItemContainer::_scrollRectGroup);
    }

protected:
    void Awake() override;

private:
    void ClearRow();
    void AppendCell(platform::Sequence& sequence, QARVO::Common::UI::RewardElement& cell, bool last);
    void SetTouchable(bool touchable);

    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::SceneObject> _parent;
    platform::TemplateRef _template;
    float _startItemScale = 2;
    float _startLayoutScale = 1;
    float _endLayoutScale = 1;
    float _animationTime = 0.5f;
    platform::Ref<platform::ScrollRect> _scrollRect;
    platform::Ref<platform::CanvasGroup> _scrollRectGroup;
    platform::Sequence _sequence;
    bool _isTweening = false;
    QARVO::Common::UI::RewardElementHelper::Cells _rewardElements;
};

}  // namespace UI
