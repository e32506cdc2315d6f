/*
 * Shows the fever state on one shared row of pips, driven by three events: gauge changes, the
 * switch of fever time, and its countdown. `_isFeverActive` decides which of them controls the
 * pips: gauge changes are ignored while it is set, countdown ticks while it is clear.
 */
#include "battle/view/panels/fever_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_key.h"

namespace QARVO::Play::View {
namespace {

void SetShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void PopTo(platform::SceneObject& pip, float scale, double seconds) {
    // Stops an earlier scale tween first, so that two tweens do not pull the same pip to different
    // sizes.
    platform::KillTweensOf(pip);
    platform::ScaleTo(pip, scale, seconds).SetEase(platform::Ease::OutBack).SetTarget(pip);
}

}  // namespace

void FeverPanel::InitView() {
    // Cleared before the gauge is applied below, because OnFeverGaugeChanged returns early while
    // fever is active.
    _isFeverActive = false;
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    const auto saved = MyInfo::Progresses().Get(std::string(Server::ProgressKey::Fever_Gauge));
    OnFeverGaugeChanged(saved ? static_cast<float>(saved->Value) : 0.0f);
}

int FeverPanel::ShownPips() const {
    return static_cast<int>(std::count_if(_feverGauges.begin(), _feverGauges.end(), [](const auto& pip) { return pip && pip->ActiveSelf(); }));
}

void FeverPanel::OnFeverGaugeChanged(float gauge) {
    if (_isFeverActive || _feverGauges.empty()) return;
    const int pips = static_cast<int>(_feverGauges.size());
    // Only full steps light a pip: a gauge of 79 gives 3, and 80 gives 4, which also turns on the
    // ready glow. The clamp keeps negative or oversized gauges within the row.
    const int lit = std::clamp(static_cast<int>(std::floor(gauge / GAUGE_STEP)), 0, pips);
    SetShown(_feverReadyEffect, lit == kReadyPips);
    for (int i = 0; i < pips; ++i) {
        platform::SceneObject* pip = _feverGauges[i].Get();
        if (!pip) continue;
        if (i < lit) {
            // A pip that is already lit is left alone, so only newly lit ones pop up from zero.
            if (pip->ActiveSelf()) continue;
            pip->SetActive(true);
            pip->GetTransform().SetLocalScale({0, 0, 0});
            PopTo(*pip, 1, 0.3);
        } else {
            pip->SetActive(false);
        }
    }
}

void FeverPanel::OnFeverTimeStatusChanged(bool active) {
    _isFeverActive = active;
    SetShown(_feverStartEffect, active);
    for (const auto& reference : _feverGauges) {
        platform::SceneObject* pip = reference.Get();
        if (!pip) continue;
        pip->SetActive(active);
        // Pips swell to 3 when fever starts. At its end they are already hidden while their scale
        // goes to 2.
        PopTo(*pip, active ? 3.0f : 2.0f, active ? 0.5 : 0.3);
    }
}

void FeverPanel::OnFeverTimeCountDown(float remaining) {
    if (!_isFeverActive) return;
    // Time is up: the pips vanish at once without a shrink. The active flag stays set until the
    // status event clears it.
    if (remaining <= 0) {
        for (const auto& reference : _feverGauges) {
            platform::SceneObject* pip = reference.Get();
            if (!pip) continue;
            platform::KillTweensOf(*pip);
            pip->SetActive(false);
            pip->GetTransform().SetLocalScale({2, 2, 2});
        }
        return;
    }
    const int pips = static_cast<int>(_feverGauges.size());
    // Rounds up, so a pip stays until its share of the time is used up: with 5 pips, 7 s left
    // keeps 4 (3.5 rounded up), and the last one holds until zero.
    const int kept = static_cast<int>(std::ceil(std::clamp(remaining / kFeverSeconds, 0.0f, 1.0f) * pips));
    for (int i = 0; i < pips; ++i) {
        platform::SceneObject* pip = _feverGauges[i].Get();
        if (!pip) continue;
        const bool shouldShow = i < kept;
        if (pip->ActiveSelf() == shouldShow) continue;
        platform::KillTweensOf(*pip);
        platform::Ref<platform::SceneObject> self(pip);
        // The pip stays active while it shrinks and is switched off on completion; the Ref covers
        // a pip destroyed before then.
        platform::ScaleTo(*pip, 0.0f, 0.3).SetEase(platform::Ease::OutBack).SetTarget(*pip).OnComplete([self, shouldShow] {
            if (platform::SceneObject* object = self.Get()) object->SetActive(shouldShow);
        });
    }
}

}  // namespace QARVO::Play::View
