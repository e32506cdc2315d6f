/*
 * Rethrows the kept exception to reach its message, as an exception_ptr cannot be inspected
 * directly; a null one skips the throw.
 */
#include "platform/async/failure_text.h"

namespace platform {

std::string FailureText(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return "unknown failure";
}

}  // namespace platform
