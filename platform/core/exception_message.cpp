/*
 * Rethrows the kept exception to reach its type, since an exception_ptr cannot be inspected
 * directly.
 */
#include "platform/core/exception_message.h"

namespace platform {

std::string ExceptionMessage(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return "unknown failure";
}

}  // namespace platform
