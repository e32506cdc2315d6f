#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/world_renderer.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

// A simple particle system drawn in the world: Play emits `burst` particles at once and then `rate`
// a second for `duration` seconds (for ever when looping); each flies from the object's position in a
// direction within `spread` degrees around `direction` (degrees, 0 along +x, counter-clockwise) at a
// speed between the two given, for `lifetime` seconds, its size and colour running from the start to
// the end values. Draws come from the emitter's own generator, seeded from `seed` at each Play, so a
// play looks the same every time. Runs on game time times the simulation speed.
// Templates name it "ParticleEmitter".
class ParticleEmitter : public WorldRenderer {
public:
    // Emission starts over; particles alive stay.
    void Play();
    // No more particles are emitted; those alive live out their time.
    void Stop() { emitting_ = false; }
    // Removes every particle alive.
    void Clear() { particles_.clear(); }
    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    void SetSimulationSpeed(float rate) { simulationSpeed_ = rate; }
    Color StartColor() const { return colorStart_; }
    void SetStartColor(Color color) { colorStart_ = color; }

    void Draw(RenderTarget& target, const WorldCamera& camera) const override;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Value("sprite", &ParticleEmitter::sprite_)
            .Value("sortingOrder", &ParticleEmitter::sortingOrder_)
            .Value("burst", &ParticleEmitter::burst_)
            .Value("rate", &ParticleEmitter::rate_)
            .Value("duration", &ParticleEmitter::duration_)
            .Value("loop", &ParticleEmitter::loop_)
            .Value("lifetime", &ParticleEmitter::lifetime_)
            .Value("speedMin", &ParticleEmitter::speedMin_)
            .Value("speedMax", &ParticleEmitter::speedMax_)
            .Value("direction", &ParticleEmitter::direction_)
            .Value("spread", &ParticleEmitter::spread_)
            .Value("sizeStart", &ParticleEmitter::sizeStart_)
            .Value("sizeEnd", &ParticleEmitter::sizeEnd_)
            .Value("colorStart", &ParticleEmitter::colorStart_)
            .Value("colorEnd", &ParticleEmitter::colorEnd_)
            .Value("seed", &ParticleEmitter::seed_);
    }

protected:
    void Update() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
    };

    void Emit(int32_t count);
    float NextUnit();

    std::shared_ptr<const SpriteFrame> sprite_;
    int32_t burst_ = 8;
    float rate_ = 0;
    float duration_ = 0;
    bool loop_ = false;
    float lifetime_ = 0.5f;
    float speedMin_ = 0.5f;
    float speedMax_ = 1.5f;
    float direction_ = 90;
    float spread_ = 360;
    float sizeStart_ = 0.2f;
    float sizeEnd_ = 0;
    Color colorStart_ = Color::White();
    Color colorEnd_ = Color::White().WithAlpha(0);
    int32_t seed_ = 1;
    float simulationSpeed_ = 1;
    bool emitting_ = false;
    float emitTime_ = 0;
    float emitCarry_ = 0;
    uint32_t random_ = 1;
    std::vector<Particle> particles_;
};

}  // namespace platform
