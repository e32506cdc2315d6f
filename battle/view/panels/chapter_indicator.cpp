/*
 * Lays out wave markers along a slider and moves the slider one big wave at a time. SetData must
 * come first, since it sets the range and zeroes the target that NextWave then raises.
 */
#include "battle/view/panels/chapter_indicator.h"

#include "data/battle_records/maps/wave_data.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/node_clone.h"

namespace QARVO::Play::View {

void ChapterIndicator::SetData(const WaveData& waveData) {
    platform::SceneObject* root = _root.Get();
    platform::Slider* slider = _slider.Get();
    if (!root || !slider) return;
    tween.Kill();
    for (platform::SceneObject* child : root->Children()) {
        if (child != &slider->Owner()) platform::Destroy(child);
    }
    slider->SetMinValue(0);
    slider->SetMaxValue(static_cast<float>(waveData.GetBigWaveCount()));
    _targetValue = 0;
    slider->SetValue(0);
    float sum = 0;
    // The slider serves as a ruler: its value is set to the running total and the marker takes the
    // fill's position. Entries of 3 and 2 big waves put markers at 3 and 5.
    for (const auto& entry : waveData.MonsterWaveInfos) {
        sum += static_cast<float>(entry.BigWaveInfos.size());
        slider->SetValue(sum);
        WaveIndicator* marker = _template ? platform::CloneWithComponent(*_template, root) : nullptr;
        if (!marker) continue;
        marker->Owner().SetActive(true);
        marker->SetData(entry.WaveType);
        auto* markerRect = marker->Owner().GetComponent<platform::RectTransform>();
        auto* fill = slider->FillRect();
        if (markerRect && fill) markerRect->SetAnchoredPosition(fill->LocalPosition());
    }
    slider->SetValue(_targetValue);
}

void ChapterIndicator::NextWave() {
    _targetValue += 1;
    // A move still running jumps to its end first, so two tweens never drive the slider together.
    if (tween.IsActive() && !tween.IsComplete()) tween.Complete();
    if (platform::Slider* slider = _slider.Get()) tween = platform::ValueTo(*slider, _targetValue, kMoveSeconds);
}

void ChapterIndicator::OnDestroy() { tween.Kill(); }

}  // namespace QARVO::Play::View
