/*
 * Builds one timeline in the caller's sequence handle: the rect is put at the origin at once, then
 * position, scale and optionally size run together over the move time, and the fade follows them.
 */
#include "ui/visual/fly_in_sequence.h"

#include "platform/scene/ref.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace UI {

void PlayFlyIn(platform::Sequence& flyIn, platform::RectTransform* rect, platform::RectTransform* origin, FlyInSize size, float moveTime,
               platform::CanvasGroup* fadeIn, float fadeTime) {
    // Must come before the positions are read, or a flight cut off halfway would make its midpoint
    // the new destination.
    if (flyIn.IsActive()) flyIn.Complete(true);
    flyIn = platform::NewSequence();
    if (rect && origin) {
        const platform::Vector2 from = origin->WorldPosition();
        const platform::Vector2 to = rect->WorldPosition();
        // The tween outlives this call, so it looks the rect up at each step; from x 100 to 300, t
        // = 0.25 gives 150.
        const platform::Ref<platform::RectTransform> moving(*rect);
        rect->SetWorldPosition(from);
        flyIn.Append(platform::TweenFloat(0, 1, moveTime, [moving, from, to](float t) {
            if (platform::RectTransform* live = moving.Get()) live->SetWorldPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }));
        if (size == FlyInSize::FromOrigin) {
            // Read before the origin's size overwrites it, as this is the value the tween returns
            // to.
            const platform::Vector2 ownSize = rect->SizeDelta();
            rect->SetSizeDelta(origin->SizeDelta());
            flyIn.Join(platform::SizeDeltaTo(*rect, ownSize, moveTime));
        }
        const platform::Vector2 originScale = origin->LocalScale();
        flyIn.Join(platform::ScaleFrom(rect->Owner(), platform::Vector3{originScale.x, originScale.y, 1}, moveTime));
    }
    if (fadeIn) flyIn.Append(platform::FadeTo(*fadeIn, 1, fadeTime));
}

}  // namespace UI
