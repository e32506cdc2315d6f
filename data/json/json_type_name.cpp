/*
 * Rewrites a C++ qualified name with one dot for each "::".
 */
#include "data/json/json_type_name.h"

namespace json_detail {

std::string DottedName(std::string cppName) {
    std::string dotted;
    dotted.reserve(cppName.size());
    for (size_t i = 0; i < cppName.size(); ++i) {
        if (cppName.compare(i, 2, "::") == 0) {
            dotted += '.';
            // Steps over the second colon, which the dot already stands for.
            ++i;
        } else {
            dotted += cppName[i];
        }
    }
    return dotted;
}

}  // namespace json_detail
