/*
 * Judges an address by its text alone, without touching the file system.
 */
#include "platform/assets/contained_address.h"

namespace platform {

bool IsContainedAddress(std::string_view address) {
    if (address.empty() || address.front() == '/') return false;
    if (address.find('\0') != std::string_view::npos || address.find('\\') != std::string_view::npos) return false;
    size_t begin = 0;
    while (begin <= address.size()) {
        size_t end = address.find('/', begin);
        if (end == std::string_view::npos) end = address.size();
        // Compares whole segments, so "a/../b" is refused while "a/..b" passes.
        if (address.substr(begin, end - begin) == "..") return false;
        begin = end + 1;
    }
    return true;
}

}  // namespace platform
