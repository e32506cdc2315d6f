/*
 * Shows and hides a view by fading its canvas group, replacing a fade that is still running.
 */
#include "lobby/characters/info/character_info_group_view.h"

#include "platform/tween/ease.h"
#include "platform/tween/ui_tweens.h"

namespace QARVO::Lobby::CharacterPanel::Info {

void CharacterInfoGroupView::Awake() {
    // A fade can be asked for before Awake has run; the flag then keeps Awake from hiding a view
    // that is already being shown.
    if (_init) return;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

platform::Tween CharacterInfoGroupView::FadeIn() { return Fade(true); }

platform::Tween CharacterInfoGroupView::FadeOut() { return Fade(false); }

platform::Tween CharacterInfoGroupView::Fade(bool shown) {
    _init = true;
    _fade.Kill();
    platform::CanvasGroup& group = *_canvasGroup;
    // Touch handling flips at once and not at the end of the fade, so a view on its way out stops
    // taking touches immediately.
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
    _fade = platform::FadeTo(group, shown ? 1.0f : 0.0f, kFadeSeconds)
                .SetEase(shown ? platform::Ease::OutQuad : platform::Ease::InQuad)
                .SetTarget(*this);
    return _fade;
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
