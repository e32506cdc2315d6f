#pragma once

#include <stdexcept>
#include <string>

#include "foundation/type_name.h"

// No design record of type T under a key.
template <class T>
class StaticInfoNotFoundException : public std::runtime_error {
public:
    explicit StaticInfoNotFoundException(const std::string& key)
        : std::runtime_error("Type : " + QARVO::TypeName<T>() + " not found with key [" + key + "]") {}
};
