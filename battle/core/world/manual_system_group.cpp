/*
 * Owns the systems, ticks them in the order they were added, and derives the battle's random
 * sources from one seed.
 */
#include "battle/core/world/manual_system_group.h"

#include <utility>

namespace QARVO::Play::GSystem {

void ManualSystemGroup::SetRandom(uint32_t seed) {
    _seed = seed;
    _random.Seed(seed);
    SystemRandom.emplace(static_cast<int32_t>(seed));
    _floatBox.Clear();
    // Dropped so that RandomStream builds generators from the new seed; references handed out
    // earlier end here.
    _streams.clear();
    // Filling the box advances the main generator by 100 NextFloat calls, so another box size
    // would shift the later draws of a replay.
    for (int32_t ball = 0; ball < kFloatBoxSize; ++ball) _floatBox.PushBall(*SystemRandom, 1, _random.NextFloat());
}

void ManualSystemGroup::Add(std::unique_ptr<BaseSystem> system) {
    // Taken before the move, which leaves the parameter null.
    BaseSystem& added = *system;
    _allSystems.push_back(std::move(system));
    _systemsByType.try_emplace(std::type_index(typeid(added)), &added);
    added.Init(*this);
}

void ManualSystemGroup::OnSystemsCreated() {
    for (const auto& system : _allSystems) system->OnSystemsCreated();
}

void ManualSystemGroup::OnSystemsReady() {
    for (const auto& system : _allSystems) system->OnSystemsReady();
}

void ManualSystemGroup::Update(float deltaTime) {
    _deltaTime = deltaTime;
    for (const auto& system : _allSystems) {
        if (!system->FixedUpdate()) system->Update(deltaTime);
    }
}

void ManualSystemGroup::FixedUpdate(float deltaTime, int32_t advanceTurnCount) {
    _fixedDeltaTime = deltaTime;
    _turnCount += advanceTurnCount;
    for (const auto& system : _allSystems) {
        if (system->FixedUpdate()) system->Update(deltaTime);
    }
}

float ManualSystemGroup::NextBoxFloat() {
    float value = 0;
    _floatBox.PopAndPushBall(value);
    return value;
}

platform::Random& ManualSystemGroup::RandomStream(BattleRandomStream stream) {
    auto found = _streams.find(stream);
    // The seed depends only on the battle seed and the stream number, so the order of first use
    // does not matter. Map entries stay in place, so earlier references survive new streams.
    if (found == _streams.end()) found = _streams.emplace(stream, platform::Random(DeriveStreamSeed(_seed, stream))).first;
    return found->second;
}

}  // namespace QARVO::Play::GSystem
