/*
 * Gives a wave marker the icon of its kind and scales the whole object, not just the icon.
 */
#include "battle/view/panels/wave_indicator.h"

#include <optional>

#include "ui/sprites/constant.h"

namespace QARVO::Play::View {
namespace {

std::optional<float> ScaleOf(WaveType type) {
    switch (type) {
        case WaveType::Normal:
        case WaveType::Gold:
        case WaveType::Jewel:
            return 1.0f;
        case WaveType::Named:
            return 1.5f;
        case WaveType::Boss:
            return 2.2f;
        default:
            return std::nullopt;
    }
}

}  // namespace

void WaveIndicator::SetData(WaveType waveType) {
    if (_icon) _icon->SetSprite(UI::Constant::GetWaveType(waveType));
    // A kind without a scale of its own leaves the object at the size it already has.
    if (const auto scale = ScaleOf(waveType)) Owner().GetTransform().SetLocalScale({*scale, *scale, *scale});
}

}  // namespace QARVO::Play::View
