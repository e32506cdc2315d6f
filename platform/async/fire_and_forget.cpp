#include "platform/async/fire_and_forget.h"

#include <exception>
#include <string>

#include "platform/core/log.h"

namespace platform::detail {
namespace {

std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void LogWhenFaulted(const Task<void>& task, std::string_view what) {
    task.SharedState()->OnCompleted([what = std::string(what)](TaskStateBase& state) {
        if (state.Status() != TaskStatus::Faulted) return;
        Log::Error(what + " failed: " + MessageOf(state.Exception()));
    });
}

}  // namespace platform::detail
