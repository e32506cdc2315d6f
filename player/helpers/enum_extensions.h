#pragma once

// Flag tests on the flag enumerations (attack attributes, area trigger ignores): the ones declared
// with QARVO_ENUM_FLAGS, whose HasFlag holds the rule.
class EnumExtensions {
public:
    // Every bit of `flag` is set in `self`; a flag of 0 always is.
    template <class E>
        requires requires(E value) { HasFlag(value, value); }
    static constexpr bool IsSet(E self, E flag) {
        return HasFlag(self, flag);
    }
};
