#pragma once

#include <string>

namespace platform {

// A new document id: 20 characters of [A-Za-z0-9] from the cryptographic random source, so ids made
// on different devices do not collide and cannot be guessed.
std::string NewDocumentId();

}  // namespace platform
