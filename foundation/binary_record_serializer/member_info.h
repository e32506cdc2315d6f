#pragma once

#include <string>
#include <vector>

#include "foundation/binary_record_serializer/nrbf_format.h"

namespace nrbf {

// One member of a class record as its member type information gives it: the name, the binary type
// and, for primitives and primitive arrays, the primitive type.
struct MemberInfo {
    std::string name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;

    bool operator==(const MemberInfo&) const = default;
};

using MemberList = std::vector<MemberInfo>;

inline MemberInfo PrimitiveMember(std::string name, PrimitiveType primitive) {
    return {std::move(name), BinaryType::Primitive, primitive};
}
inline MemberInfo StringMember(std::string name) { return {std::move(name), BinaryType::String, PrimitiveType::Int32}; }
inline MemberInfo StringArrayMember(std::string name) {
    return {std::move(name), BinaryType::StringArray, PrimitiveType::Int32};
}
inline MemberInfo PrimitiveArrayMember(std::string name, PrimitiveType primitive) {
    return {std::move(name), BinaryType::PrimitiveArray, primitive};
}

// Whether a member of this type carries a primitive type in the additional information.
inline bool HasPrimitiveInfo(BinaryType type) { return type == BinaryType::Primitive || type == BinaryType::PrimitiveArray; }

}  // namespace nrbf
