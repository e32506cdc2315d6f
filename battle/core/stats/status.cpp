/*
 * Folds a base value, a scale and keyed modifiers into one cached number and passes it to
 * listeners. A change of base or modifiers goes straight to Calculate, while a new scale only
 * marks the cache, so the next read recalculates through CalculateDirty. The cap stays outside the
 * cache and acts in Value alone.
 */
#include "battle/core/stats/status.h"

#include <utility>

#include "foundation/math/math_util.h"

void Status::Init(float value, ::StatusType statusType) {
    _baseValue = value;
    _value = value;
    _intValue = MathUtil::RoundToInt(value);
    ActorOverwriteValue = kNoCap;
    _statusType = statusType;
}

float Status::Value() {
    CalculateDirty();
    // A cap of 0 counts as set: a stat of 100 then reads 0. With a cap of 30 it reads 30, with 150
    // it stays 100.
    if (ActorOverwriteValue > kNoCap && ActorOverwriteValue < _value) return ActorOverwriteValue;
    return _value;
}

int32_t Status::IntValue() {
    CalculateDirty();
    return _intValue;
}

float Status::OriginValue() {
    CalculateDirty();
    return _value;
}

void Status::CalculateDirty() {
    if (_dirty) Calculate();
}

void Status::SetBaseValue(float baseValue) {
    _baseValue = baseValue;
    Calculate();
}

void Status::SetScale(float scale) {
    _scale = scale;
    _dirty = true;
}

int32_t Status::AddProcedure(const StatusDelta& delta) {
    const int32_t key = ++_statusDeltaKey;
    _statusDeltas.emplace(key, delta);
    Calculate();
    return key;
}

void Status::RemoveProcedure(int32_t key) {
    _dirty = true;
    if (_statusDeltas.erase(key) > 0) Calculate();
}

int32_t Status::AddOnChangedValue(Listener listener) {
    const int32_t id = ++_listenerKey;
    _onChangedValue.emplace_back(id, std::move(listener));
    return id;
}

int32_t Status::SetOnChangedValue(Listener listener) {
    _onChangedValue.clear();
    return AddOnChangedValue(std::move(listener));
}

void Status::RemoveOnChangedValue(int32_t listenerId) {
    std::erase_if(_onChangedValue, [listenerId](const auto& entry) { return entry.first == listenerId; });
}

void Status::Reset() {
    _dirty = false;
    _baseValue = 0;
    _value = 0;
    _intValue = 0;
    _scale = 1;
    _statusDeltas.clear();
    _onChangedValue.clear();
    ActorOverwriteValue = kNoCap;
}

void Status::Calculate() {
    // Cleared before the listeners run, so a listener that reads the stat gets the new value
    // without starting another calculation.
    _dirty = false;
    float sum = 0;
    float multiplier = 1;
    bool overwritten = false;
    float result = 0;
    for (const auto& [key, delta] : _statusDeltas) {
        switch (delta.ModifyType) {
            case StatusModifyType::Add: sum += delta.Value; break;
            case StatusModifyType::Minus: sum -= delta.Value; break;
            // Multipliers add their distance from 1 instead of compounding: 1.5 and 1.2 give 1 +
            // 0.5 + 0.2 = 1.7, not 1.8.
            case StatusModifyType::Multiply: multiplier += delta.Value - 1; break;
            case StatusModifyType::Overwrite: overwritten = true; result = delta.Value; break;
            case StatusModifyType::OverwriteToBase: overwritten = true; result = _baseValue; break;
            default: break;
        }
        // The breaks above only leave the switch. The overwrite with the lowest key wins, and it
        // bypasses the sums, the multiplier and the scale.
        if (overwritten) break;
    }
    if (!overwritten) {
        // Strong reductions stop at zero: 0.3 and 0.2 give 1 - 0.7 - 0.8 = -0.5, which would
        // otherwise flip the sign of the stat.
        const float factor = multiplier >= 0 ? multiplier : 0;
        const float scaledBase = (_baseValue + sum) * factor;
        result = scaledBase * _scale;
    }
    _value = result;
    _intValue = MathUtil::RoundToInt(result);
    if (_onChangedValue.empty()) return;
    // A listener may add or remove listeners; the walk goes over a copy so that every one registered now is told.
    const auto listeners = _onChangedValue;
    for (const auto& [id, listener] : listeners) listener(result);
}
