#pragma once

#include <stdexcept>

namespace platform {

// Why a game cannot use its profile folder (the user's data folder): another game holds it, or its
// files disagree. The message is one line that names the folder and the files at fault.
class ProfileFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
