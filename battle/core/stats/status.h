#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "data/static_data/status_type.h"
#include "foundation/pool/ipoolable.h"
#include "data/static_data/status_delta.h"

// One stat of a battle entity: a base value, a scale and a keyed stack of modifiers, from which it
// computes and caches a float value and a rounded integer value. Whoever adds a modifier keeps the
// returned key to take it off again; keys never repeat within one object, not even after a reset.
//
// Adding or removing a modifier and setting the base recalculate at once and tell every listener,
// in registration order, also when the value did not change. A scale change waits for the next
// read; a cap change only acts on reads and tells nobody.
//
// Main thread only. Listeners are called synchronously from inside the change that caused them.
class Status : public IPoolable {
public:
    using Listener = std::function<void(float)>;

    // No cap on Value; the cap only ever lowers the value a read gives.
    static constexpr float kNoCap = -1;

    // The upper cap Value applies; kNoCap (-1) means none.
    float ActorOverwriteValue = kNoCap;

    Status() = default;

    // Base and cached values become `value`, the cap goes; modifiers, scale and the dirty flag stay.
    void Init(float value, ::StatusType statusType);

    // The computed value, lowered to the cap when a cap is set and lies below it.
    float Value();
    // The computed value rounded to the nearest integer, halves to even; the cap does not apply.
    int32_t IntValue();
    // The computed value without the cap.
    float OriginValue();
    float BaseValue() const { return _baseValue; }
    float Scale() const { return _scale; }
    ::StatusType StatusType() const { return _statusType; }
    bool IsDirty() const { return _dirty; }

    // Recalculates only when a change is pending, so that the listeners hear of it now.
    void CalculateDirty();
    void SetBaseValue(float baseValue);
    void SetScale(float scale);
    void SetMonsterOverwriteValue(float value) { ActorOverwriteValue = value; }

    // Stores the modifier under a new key (the first is 1), recalculates and returns the key.
    int32_t AddProcedure(const StatusDelta& delta);
    // Takes the key's modifier off and recalculates; an absent key only leaves the stat dirty.
    void RemoveProcedure(int32_t key);
    const std::map<int32_t, StatusDelta>& StatusDeltas() const { return _statusDeltas; }

    // Listeners are told the new value after every recalculation. The id returned takes it off again.
    int32_t AddOnChangedValue(Listener listener);
    // Makes `listener` the only one.
    int32_t SetOnChangedValue(Listener listener);
    void RemoveOnChangedValue(int32_t listenerId);

    void OnPrepare() override {}
    void OnReturn() override { Reset(); }
    // Back to a fresh state, except that the stat type and the key counter are kept.
    void Reset();

private:
    void Calculate();

    ::StatusType _statusType = ::StatusType::Undefined;
    std::vector<std::pair<int32_t, Listener>> _onChangedValue;
    float _baseValue = 0;
    float _value = 0;
    int32_t _intValue = 0;
    float _scale = 1;
    bool _dirty = false;
    int32_t _statusDeltaKey = 0;
    int32_t _listenerKey = 0;
    // Ascending keys, which is the order the modifiers were added in.
    std::map<int32_t, StatusDelta> _statusDeltas;
};
