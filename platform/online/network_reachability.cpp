/*
 * Holds one process-wide reachability value, which starts as connected and changes only through
 * the setter.
 */
#include "platform/online/network_reachability.h"

namespace platform::online {
namespace {
NetworkReachability current = NetworkReachability::ReachableViaLocalAreaNetwork;
}

NetworkReachability InternetReachability() { return current; }

void SetInternetReachability(NetworkReachability reachability) { current = reachability; }

}  // namespace platform::online
