#pragma once

namespace QARVO::Lobby::Event {

// The event popup's and its content views' component types, by the names their templates use.
void RegisterEventComponentTypes();

}  // namespace QARVO::Lobby::Event
