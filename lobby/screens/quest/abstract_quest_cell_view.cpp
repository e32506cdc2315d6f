/*
 * Fits a quest cell to its list's width and plays its entrance, or puts it straight into its
 * settled look.
 */
#include "lobby/screens/quest/abstract_quest_cell_view.h"

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace QARVO::Lobby::Quest {

void QuestCellEntrance::Init(platform::SceneObject& container) {
    auto* own = Owner().GetComponent<platform::RectTransform>();
    const auto* parent = container.GetComponent<platform::RectTransform>();
    if (own && parent) own->SetSizeWithCurrentAnchors(platform::RectAxis::Horizontal, parent->Size().x);
}

std::optional<platform::Sequence> QuestCellEntrance::PlayEntrance(bool fadeIn, float fadeTime) {
    platform::CanvasGroup& group = GetCanvasGroup();
    // A reused cell may have been left small by an unfinished entrance, so the scale is reset on
    // both paths.
    Owner().GetTransform().SetLocalScale({1, 1, 1});
    if (!fadeIn) {
        group.SetAlpha(1);
        return std::nullopt;
    }
    _sequence = platform::NewSequence();
    // Transparent from the start, so the cell does not flash before the fade, which runs together
    // with the growth.
    group.SetAlpha(0);
    _sequence.Append(platform::FadeTo(group, 1, fadeTime)).Join(platform::ScaleFrom(Owner(), 0.0f, fadeTime));
    return _sequence;
}

}  // namespace QARVO::Lobby::Quest
