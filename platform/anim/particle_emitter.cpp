/*
 * Simulates and draws short-lived particles. Play reseeds the generator and emits the burst;
 * Update then ages and moves the living particles, drops the expired ones and, while emission
 * lasts, adds new ones. Draw works out size and colour from age alone, so nothing but position,
 * velocity and age is stored per particle.
 */
#include "platform/anim/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/game_loop.h"

namespace platform {
namespace {

float Mix(float from, float to, float t) { return from + (to - from) * t; }

Color Mix(Color from, Color to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

}  // namespace

void ParticleEmitter::Play() {
    // The shifts in NextUnit would stay at zero for ever from a zero state, so the lowest bit is
    // forced on. Seeds 2 and 3 therefore give the same sequence.
    random_ = static_cast<uint32_t>(seed_) | 1u;
    emitting_ = true;
    emitTime_ = 0;
    emitCarry_ = 0;
    Emit(burst_);
}

float ParticleEmitter::NextUnit() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // Keeps the upper 24 bits, which a float holds exactly, so the result runs from 0 up to but
    // not including 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Emit(int32_t count) {
    const Vector3 origin = GetTransform().Position();
    for (int32_t i = 0; i < count; ++i) {
        const float degrees = direction_ + (NextUnit() - 0.5f) * spread_;
        const float speed = Mix(speedMin_, speedMax_, NextUnit());
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        particles_.push_back({{origin.x, origin.y}, {std::cos(radians) * speed, std::sin(radians) * speed}, 0});
    }
}

void ParticleEmitter::Update() {
    const float step = GameLoop::Current().GetClock().DeltaTime() * simulationSpeed_;
    if (step <= 0) return;
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.position += particle.velocity * step;
    }
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= lifetime_; });
    if (!emitting_) return;
    emitTime_ += step;
    emitCarry_ += rate_ * step;
    const auto count = static_cast<int32_t>(std::floor(emitCarry_));
    // The fraction is kept for the next frame: at rate 10 and steps of 0.25 s, 2.5 emits 2 and
    // leaves 0.5, and the next step emits 3.
    emitCarry_ -= static_cast<float>(count);
    Emit(count);
    if (!loop_ && emitTime_ >= duration_) emitting_ = false;
}

void ParticleEmitter::Draw(RenderTarget& target, const WorldCamera& camera) const {
    if (!sprite_) return;
    for (const Particle& particle : particles_) {
        const float t = lifetime_ > 0 ? std::clamp(particle.age / lifetime_, 0.0f, 1.0f) : 1.0f;
        const float size = Mix(sizeStart_, sizeEnd_, t);
        DrawWorldSprite(target, camera, *sprite_, particle.position, 0, {size, size}, Mix(colorStart_, colorEnd_, t));
    }
}

}  // namespace platform
