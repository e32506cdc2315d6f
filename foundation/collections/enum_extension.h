#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <type_traits>
#include <vector>

#include "platform/core/enum_reflection.h"

// Position-to-value maps over enumerations.
class EnumExtension {
public:
    // Every member value of E in ascending order of the values read as unsigned (members that
    // share a value each appear), keyed 0, 1, 2 and so on.
    template <platform::ReflectedEnum E>
    static std::map<int32_t, E> GetEnumDic() {
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
        std::vector<E> values;
        for (const auto& member : platform::EnumMembers<E>()) values.push_back(member.value);
        std::stable_sort(values.begin(), values.end(),
                         [](E left, E right) { return static_cast<Unsigned>(left) < static_cast<Unsigned>(right); });
        std::map<int32_t, E> byPosition;
        for (E value : values) byPosition.emplace(static_cast<int32_t>(byPosition.size()), value);
        return byPosition;
    }
};
