#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace QARVO {

// The namespace-qualified C++ name of a type ("QARVO::EventDisp::OnEnhanceEquipmentParam"), for
// log lines and default object names.
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace QARVO
