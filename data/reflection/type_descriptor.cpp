/*
 * Builds the descriptor of a non-generic, concrete class from its full name alone.
 */
#include "data/reflection/type_descriptor.h"

namespace QARVO::Reflection {

TypeDescriptor TypeDescriptor::Class(const std::string& fullName) {
    // Cuts after the last "." or "+", so "A.B+C" gives Name "C"; a text with neither is its own
    // Name.
    const size_t separator = fullName.find_last_of(".+");
    return TypeDescriptor{separator == std::string::npos ? fullName : fullName.substr(separator + 1), fullName, {}, false};
}

}  // namespace QARVO::Reflection
