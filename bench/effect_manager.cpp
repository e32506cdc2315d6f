#include <benchmark/benchmark.h>

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/manager/effect_manager.h"
#include "data/battle_records/effects/effect_data.h"
#include "platform/scene/game_loop.h"

namespace {

using QARVO::Play::Manager::EffectManager;

EffectData Record(const char* id, const char* visual, const char* audio) {
    EffectData record;
    record.Id = id;
    record.FXKey = EffectData::EffectKey(visual, audio);
    return record;
}

// One warm play of a shipped hit effect with its sound: an anchor and two controllers from their
// pools, attached, shown, and detached again. Nothing is made or loaded once the pools are warm.
void WarmAttachAndDetach(benchmark::State& state) {
    platform::GameLoop loop;
    PlayTimeInfo::Play();
    EffectManager& effects = EffectManager::Instance();
    effects.Prepare();
    const EffectData hit = Record("MN_Hit", "fx_ar_ember_blast_hit", "sfx_mn_attack");
    effects.Detach(effects.Attach(nullptr, nullptr, {}, &hit, 1, nullptr).Result());
    loop.RunFrames(60, 1.0 / 60);
    for (auto _ : state) {
        const int32_t serial = effects.Attach(nullptr, nullptr, {}, &hit, 1, nullptr).Result();
        effects.Detach(serial);
        benchmark::DoNotOptimize(serial);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WarmAttachAndDetach);

// A frame of a battle showing 50 lasting effects: every controller follows its owner and counts its
// play time, every piece animates.
void FrameWithFiftyEffects(benchmark::State& state) {
    platform::GameLoop loop;
    PlayTimeInfo::Play();
    EffectManager& effects = EffectManager::Instance();
    effects.Prepare();
    const EffectData aura = Record("BF_Slow", "fx_bf_slow", "");
    platform::SceneObject& owner = platform::SceneObject::Create("Owner");
    for (int i = 0; i < 50; ++i) effects.Attach(nullptr, &owner, {}, &aura, 1, nullptr);
    for (auto _ : state) loop.RunFrames(1, 1.0 / 60);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameWithFiftyEffects);

}  // namespace
