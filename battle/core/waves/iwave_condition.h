#pragma once

namespace QARVO::Play::Wave {

// The state of one wave schedule that every link of its chain reads and changes, and the stat
// factors its spawns carry. DeltaTime is the play-time delta of the fixed step the chain runs in;
// the wave system sets it before each step.
class IWaveCondition {
public:
    virtual ~IWaveCondition() = default;

    // Every wave has been started and finished.
    bool EndWave = false;
    float DeltaTime = 0;

    virtual bool IsLastWave() const = 0;
    virtual float Scale() const = 0;
    virtual float HpBalance() const = 0;
    virtual float SpeedBalance() const = 0;
    virtual float DamageBalance() const = 0;
    virtual float ArmorBalance() const = 0;
    // A fever start lengthens the countdown by `value` seconds.
    virtual void ResetWaveCountDownByFever(float value) = 0;
};

}  // namespace QARVO::Play::Wave
