#pragma once

#include <stdexcept>

namespace platform {

// A setting that start-up cannot use; the message is one line that names the setting.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
