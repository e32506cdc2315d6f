#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Why a UI template cannot be read or created; the message names what is wrong, and creation adds
// where (template, node, component, field).
struct TemplateError : std::runtime_error {
    explicit TemplateError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
