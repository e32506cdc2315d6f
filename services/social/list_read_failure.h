#pragma once

#include <exception>
#include <string_view>

namespace QARVO::Server::Service {

// A social list that could not be read lets the player go on, and says so: the lock closes, the failure is
// logged as `what` and the player is told; the cache keeps what it had.
void ReportListReadFailure(std::string_view what, const std::exception_ptr& failure);

}  // namespace QARVO::Server::Service
