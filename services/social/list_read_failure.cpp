/*
 * Ends a failed list read by releasing the lock, logging the exception's text and showing a
 * localized message.
 */
#include "services/social/list_read_failure.h"

#include <string>

#include "foundation/locale/locale_manager.h"
#include "platform/core/exception_message.h"
#include "platform/core/log.h"
#include "services/neighbours/service_neighbours.h"

namespace QARVO::Server::Service {

void ReportListReadFailure(std::string_view what, const std::exception_ptr& failure) {
    ServiceNeighbours::LockClose();
    // The view is copied into a string because + needs one here.
    platform::Log::Warning("The " + std::string(what) + " could not be read: " + platform::ExceptionMessage(failure));
    ServiceNeighbours::OkMessage(LocaleManager::Instance().Get("UI_List_ReadFailed"), nullptr);
}

}  // namespace QARVO::Server::Service
