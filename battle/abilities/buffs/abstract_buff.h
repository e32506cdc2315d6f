#pragma once

#include <cstdint>
#include <string>

#include "battle/abilities/buffs/ibuff.h"

class BuffInfo;

namespace QARVO::Play::Entities {

// What every buff kind shares: its record's values, its serial, caster and stack key, its time, and
// the announcements at attach and detach. Detaching schedules the record's follow-up buff for the
// next frame, attached to the former holder with the holder as invoker.
class AbstractBuff : public IBuff {
public:
    int32_t SerialValue = 0;
    int32_t CasterSerial = 0;
    std::string BuffId;
    int32_t BuffIconId = 0;
    std::string BuffMessage;
    BuffKey Key;
    // The looping effect the presentation shows for the buff; 0 for none.
    int32_t EffectSerial = 0;
    bool Ended = false;
    // Negative: never ends by time.
    float DurationSeconds = 0;
    float ElapsedSeconds = 0;
    std::string DetachBuffId;

    int32_t Serial() const override { return SerialValue; }

    const std::string& GetBuffId() const override { return BuffId; }
    int32_t GetBuffIconId() const override { return BuffIconId; }
    const std::string& GetBuffMessage() const override { return BuffMessage; }
    int32_t GetCasterSerial() const override { return CasterSerial; }
    int32_t GetOwnerSerial() const override;
    ActorEntity* GetCasterOwner() const override;
    const BuffKey& GetBuffKey() const override { return Key; }
    float GetDurationSeconds() const override { return DurationSeconds; }
    float GetElapsedSeconds() const override { return ElapsedSeconds; }
    bool IsEnded() const override { return Ended; }
    void InitContext(const GSystem::BuffContext& context) override { _context = context; }
    void Init(int32_t serial, ActorEntity* caster, const GSystem::BuffContext& context, const BuffKey& key) override;

    void Update(float deltaTime) override;
    void Reset(int32_t casterSerial) override;
    void OnAttach() override;
    void OnDetach() override;

    const GSystem::BuffContext& Context() const { return _context; }

    // Takes the record's id, icon, message, duration and follow-up buff.
    AbstractBuff& InitFrom(const BuffInfo& buffInfo);

    // The actor registered under the serial; nullptr when nothing is. Any other kind of entity there
    // is a fault: std::logic_error "Unexpected buff caster : {entity}".
    static ActorEntity* GetCasterOwner(const GSystem::ManagerCacheSystem& cache, int32_t casterSerial);

protected:
    // The AttachBuff announcement.
    void SendAttach();
    // The holder as an actor; nullptr for any other holder.
    ActorEntity* OwnerActor() const;

private:
    GSystem::BuffContext _context;
};

// Acts after every full interval while held; the remainder of an interval is dropped.
class IntervalTimingBuff : public AbstractBuff {
public:
    float IntervalSeconds = 0;
    float ElapsedInterval = 0;

    void Update(float deltaTime) override;

protected:
    virtual void OnTiming(const GSystem::BuffContext& context) = 0;
};

// Acts once, after its interval.
class OnceIntervalTimingBuff : public AbstractBuff {
public:
    float IntervalSeconds = 0;
    float ElapsedInterval = 0;

    void Update(float deltaTime) override;

protected:
    virtual void OnTiming(const GSystem::BuffContext& context) = 0;

private:
    bool _isActived = false;
};

}  // namespace QARVO::Play::Entities
