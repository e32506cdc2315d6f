#pragma once

#include <type_traits>

// Flag tests on the flag enumerations (attack attributes, area trigger ignores).
class EnumExtensions {
public:
    // Every bit of `flag` is set in `self`; a flag of 0 always is.
    template <class E>
        requires std::is_enum_v<E>
    static constexpr bool IsSet(E self, E flag) {
        using Bits = std::underlying_type_t<E>;
        return (static_cast<Bits>(self) & static_cast<Bits>(flag)) == static_cast<Bits>(flag);
    }
};
