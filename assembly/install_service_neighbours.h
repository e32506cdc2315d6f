#pragma once

namespace QARVO::Server::Service {

// Wires the services' neighbour hooks to the app's real pieces; start-up calls it once on the main
// thread, after which the services show and tell through the app.
void InstallServiceNeighbours();

}  // namespace QARVO::Server::Service
