#pragma once

namespace QARVO::Lobby::Quest {

// The quest popup's component types, by the names its templates use.
void RegisterQuestComponentTypes();

}  // namespace QARVO::Lobby::Quest
