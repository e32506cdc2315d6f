#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "battle/core/world/base_system.h"
#include "battle/core/world/battle_random_stream.h"
#include "battle/core/world/xor_shift_random.h"
#include "foundation/random/random_box.h"
#include "foundation/type_name.h"
#include "platform/crypto/random.h"

namespace QARVO::Play::GSystem {

// The battle world: every battle system in the order it was added, ticked once per frame and once
// per fixed step, the turn count (fixed steps so far) and the battle's random sources. It is built
// by the bootstrap and dropped whole when the battle ends; no system is torn down on its own.
//
// Random sources, all following from the one seed given to SetRandom:
// - the xorshift generator behind NextInt, NextFloat, NextDouble and NextLong;
// - the float box, 100 floats drawn at seeding and handed out in a fixed cycle by NextBoxFloat;
// - SystemRandom, the class library's seeded generator, which shuffles the float box and the boxes
//   of other systems;
// - RandomStream(purpose), one seeded generator per purpose that the rules leave to other sources.
//
// Lifetime: systems, and pointers and references to them, live as long as the world. Main thread
// only; systems are added while the world is built, never during a tick.
class ManualSystemGroup {
public:
    static constexpr int32_t kFloatBoxSize = 100;

    ManualSystemGroup() = default;
    ManualSystemGroup(const ManualSystemGroup&) = delete;
    ManualSystemGroup& operator=(const ManualSystemGroup&) = delete;

    // Seeds the generator, creates SystemRandom from the same seed and fills the float box.
    void SetRandom(uint32_t seed);
    void SetScene(std::string scene) { _scene = std::move(scene); }
    // Appends the system, registers it by its exact type unless a system of that type came first,
    // and joins it to this world. A second system of one type is ticked but never found by type.
    void Add(std::unique_ptr<BaseSystem> system);

    // The system registered for exactly T; throws std::out_of_range when the world has none.
    template <class T>
    T& GetSystem() const {
        auto found = _systemsByType.find(std::type_index(typeid(T)));
        if (found == _systemsByType.end()) throw std::out_of_range("the battle world has no " + TypeName<T>());
        return static_cast<T&>(*found->second);
    }
    // The system registered for exactly T, or nullptr.
    template <class T>
    T* FindSystem() const {
        auto found = _systemsByType.find(std::type_index(typeid(T)));
        return found == _systemsByType.end() ? nullptr : static_cast<T*>(found->second);
    }

    // Every system's OnCreate, then (in a second call) every OnReady, in the order they were added.
    void OnSystemsCreated();
    void OnSystemsReady();

    // The frame tick: every system that is not a fixed-step system, in order. A failure ends the
    // tick (the later systems are not ticked) and propagates; the world stays usable.
    void Update(float deltaTime);
    // The fixed-step tick: the turn count goes up first, so the systems see the new turn, then the
    // fixed-step systems tick in order.
    void FixedUpdate(float deltaTime, int32_t advanceTurnCount);

    int32_t NextInt(int32_t min, int32_t max) { return _random.NextInt(min, max); }
    float NextFloat() { return _random.NextFloat(); }
    float NextFloat(float max) { return _random.NextFloat(max); }
    float NextFloat(float min, float max) { return _random.NextFloat(min, max); }
    int64_t NextLong(int64_t min, int64_t max) { return _random.NextLong(min, max); }
    double NextDouble(double min, double max) { return _random.NextDouble(min, max); }
    // The next float of the box; 0 when the world was never seeded.
    float NextBoxFloat();
    // The generator of one purpose, made on first use from the battle seed (0 when never seeded).
    platform::Random& RandomStream(BattleRandomStream stream);

    float DeltaTime() const { return _deltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    int32_t TurnCount() const { return _turnCount; }
    uint32_t CurrentRandomState() const { return _random.State(); }
    const std::optional<std::string>& Scene() const { return _scene; }
    const std::vector<std::unique_ptr<BaseSystem>>& Systems() const { return _allSystems; }
    const std::unordered_map<std::type_index, BaseSystem*>& SystemsByType() const { return _systemsByType; }

    // Made at seeding; none before.
    std::optional<platform::Random> SystemRandom;

private:
    float _deltaTime = 0;
    float _fixedDeltaTime = 0;
    std::vector<std::unique_ptr<BaseSystem>> _allSystems;
    XorShiftRandom _random;
    Utill::Lib::RandomBox<float> _floatBox;
    int32_t _turnCount = 0;
    std::optional<std::string> _scene;
    std::unordered_map<std::type_index, BaseSystem*> _systemsByType;
    uint32_t _seed = 0;
    std::map<BattleRandomStream, platform::Random> _streams;
};

}  // namespace QARVO::Play::GSystem
