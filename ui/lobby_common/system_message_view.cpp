/*
 * Fills one toast slot with a text and builds the animation that the caller then plays.
 */
#include "ui/lobby_common/system_message_view.h"

#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"

namespace QARVO::Lobby::Common {

platform::Sequence SystemMessageView::SetData(const std::string& message) {
    if (QvText* text = _messageText.Get()) text->SetText(message);
    platform::Sequence sequence = platform::NewSequence();
    if (auto* rect = GetComponent<platform::RectTransform>()) {
        rect->SetLocalPosition({0, 0});
        sequence.Append(platform::LocalYTo(*rect, kRise, kRiseSeconds));
    }
    if (platform::CanvasGroup* group = _messageCanvasGroup.Get()) {
        group->SetAlpha(0);
        // Join after Append starts the fade together with the rise; the hold follows both, so a
        // toast lasts 0.5 + 1 = 1.5 seconds.
        sequence.Join(platform::FadeTo(*group, 1, kRiseSeconds));
    }
    sequence.AppendInterval(kHoldSeconds);
    return sequence;
}

}  // namespace QARVO::Lobby::Common
