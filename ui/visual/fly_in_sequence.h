#pragma once

#include "platform/tween/sequence.h"

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

namespace UI {

// Whether a flying rect also starts at its origin's size and grows back to its own.
enum class FlyInSize { Own, FromOrigin };

// Plays, in `flyIn`, a rect's flight from where its origin stands, at the origin's scale (and size,
// with FlyInSize::FromOrigin), back to its own place over `moveTime`, then fades the group in over
// `fadeTime`. A fly-in still under way in `flyIn` ends first, so the rect starts from its own place.
// Without a rect or an origin only the fade plays; without a group only the flight.
void PlayFlyIn(platform::Sequence& flyIn, platform::RectTransform* rect, platform::RectTransform* origin, FlyInSize size, float moveTime,
               platform::CanvasGroup* fadeIn, float fadeTime);

}  // namespace UI
