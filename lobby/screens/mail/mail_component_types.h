#pragma once

namespace QARVO::Lobby::Mail {

// Registers the mailbox's components by their template names.
void RegisterMailComponentTypes();

}  // namespace QARVO::Lobby::Mail
