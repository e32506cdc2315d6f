/*
 * Turns compiler type names into readable ones with the C++ ABI demangler, falling back to the raw
 * name when that fails.
 */
#include "foundation/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace QARVO {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free has to release it.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    if (status != 0 || !demangled) return mangled;
    return demangled.get();
}

}  // namespace

std::string TypeName(const std::type_info& type) { return Demangle(type.name()); }

std::string TypeName(std::type_index type) { return Demangle(type.name()); }

}  // namespace QARVO
