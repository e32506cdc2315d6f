#pragma once

#include <string>
#include <vector>

#include "data/collections/insertion_ordered_map.h"

namespace QARVO::Server::InternalService {

// Which counters a raised base key also feeds: base key to distinct counter keys, in the order
// they were added.
using ProgressKeyTable = InsertionOrderedMap<std::string, std::vector<std::string>>;

}  // namespace QARVO::Server::InternalService
