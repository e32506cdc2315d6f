/*
 * Steps through a sequence as one frame routine, either element after element or against a clock,
 * and runs finish on both paths.
 */
#include "battle/view/actor/effect_sequence.h"

#include <algorithm>
#include <utility>

#include "battle/core/play_time/play_time_info.h"

namespace QARVO::Play::Actor {

platform::FrameRoutine RunEffectSequence(IndependentEffectInfo effects, float scale, ElementPlayer play, FinishDelegate finish,
                                         SerialSink onPlay) {
    const size_t count = effects.Elements.size();
    if (effects.DirectionTime == 0) {
        for (size_t index = 0; index < count; ++index) {
            if (!effects.Elements[index]) continue;
            platform::Task<int32_t> attach = play(*effects.Elements[index], scale);
            co_yield attach;
            // A failed attach is reported as serial 0.
            if (onPlay) onPlay(attach.IsCompletedSuccessfully() ? attach.Result() : 0);
        }
    } else {
        float elapsed = 0;
        size_t index = 0;
        while (elapsed < effects.DirectionTime) {
            co_yield platform::WaitNextFrame{};
            elapsed += PlayTimeInfo::DeltaTime();
            if (index >= count) continue;
            const std::optional<EffectElement>& element = effects.Elements[index];
            // T is a share of DirectionTime: 0.5 in a 2 second sequence is due at 1 second.
            const float due = element ? std::clamp(element->T, 0.0f, 1.0f) : 0.0f;
            // The index waits here, so a late element also holds back the ones listed after it,
            // even those with a smaller T.
            if (due > elapsed / effects.DirectionTime) continue;
            ++index;
            if (!element) continue;
            platform::Task<int32_t> attach = play(*element, scale);
            co_yield attach;
        }
    }
    if (finish) finish();
    co_yield platform::WaitNextFrame{};
}

}  // namespace QARVO::Play::Actor
