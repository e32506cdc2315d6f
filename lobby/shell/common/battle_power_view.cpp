/*
 * Prepares the arrow, amount and colour of a battle power change and returns the sequence that
 * animates it; the caller keeps that sequence and decides what follows its end.
 */
#include "lobby/shell/common/battle_power_view.h"

#include "platform/format/format.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::Common {

std::string BattlePowerView::DeltaText(float dps) { return platform::Format("{0:N0}", dps); }

void BattlePowerView::Bind(platform::SceneObject& up, platform::SceneObject& down, QvText& dps, platform::CanvasGroup& group) {
    _up = platform::Ref<platform::SceneObject>(up);
    _down = platform::Ref<platform::SceneObject>(down);
    _dps = platform::Ref<QvText>(dps);
    _messageCanvasGroup = platform::Ref<platform::CanvasGroup>(group);
}

platform::Sequence BattlePowerView::SetData(bool isUp, float dps) {
    if (platform::SceneObject* up = _up.Get()) up->SetActive(isUp);
    if (platform::SceneObject* down = _down.Get()) down->SetActive(!isUp);
    if (QvText* text = _dps.Get()) {
        // dps is written as given, so the caller passes the size of the change and isUp alone
        // carries its direction.
        text->SetText(DeltaText(dps));
        text->SetColor(isUp ? UI::ColorConstant::PlusValueColor() : UI::ColorConstant::NotEnoughColor());
    }
    platform::Sequence sequence = platform::NewSequence();
    if (auto* rect = GetComponent<platform::RectTransform>()) {
        // Position here and alpha below go back to their start because the view can be reused:
        // after an earlier run it still stands at 150, fully visible.
        rect->SetLocalPosition({0, 0});
        sequence.Insert(0, platform::LocalYTo(*rect, kRise, kRiseSeconds));
    }
    if (platform::CanvasGroup* group = _messageCanvasGroup.Get()) {
        group->SetAlpha(0);
        sequence.Insert(0, platform::FadeTo(*group, 1, kRiseSeconds));
    }
    // Rise and fade both start at 0 and take 0.5 s; the hold follows them, 1.5 s in all.
    sequence.AppendInterval(kHoldSeconds);
    return sequence;
}

}  // namespace QARVO::Lobby::Common
