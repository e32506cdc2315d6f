/*
 * Builds the texts the event bus throws or logs when a registration or a handler fails. These
 * functions don't depend on the bus's key type: the dispatcher template passes the event in as
 * text.
 */
#include "foundation/event_disp/basic_dispatcher.h"

#include "platform/core/exception_message.h"
#include "platform/core/log.h"

namespace QARVO::EventDisp::dispatch_detail {
namespace {

// Rethrows the stored exception, since its type and message can be read only in a catch clause;
// one not derived from std::exception gives a fixed text.
std::string FailureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return TypeName(typeid(error)) + ": " + error.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

std::string DuplicateHandlerMessage(std::string_view handlerKind, const std::string& subscriber,
                                    const std::string& event) {
    return "Already " + std::string(handlerKind) + "[" + subscriber + "] registered, " + event;
}

void LogHandlerFailure(const std::string& event, const EventPacket& param, std::exception_ptr failure) {
    platform::Log::Error("Exception occured : " + event + ", " + param.ToString());
    platform::Log::Error(FailureText(failure));
}

void LogQueuedRegistrationFailure(std::exception_ptr failure) {
    platform::Log::Error(platform::ExceptionMessage(failure));
}

}  // namespace QARVO::EventDisp::dispatch_detail
