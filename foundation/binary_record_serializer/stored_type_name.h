#pragma once

#include <string>

#include "foundation/type_name.h"

namespace nrbf {

// The class name a class record of one of the game's types carries: its C++ name with "." between
// the namespaces ("QARVO.StaticData.MapGroupType"), so it stays the same from build to build as long
// as the type keeps its name.
template <class T>
std::string StoredTypeName() {
    std::string name = QARVO::TypeName<T>();
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace nrbf
