#pragma once

namespace platform::online {

// Whether the network can be reached, as the platform reports it. This machine counts as always
// connected; tests cut it off. Main thread only.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

NetworkReachability InternetReachability();
void SetInternetReachability(NetworkReachability reachability);

}  // namespace platform::online
