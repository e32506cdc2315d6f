#pragma once

#include <stdexcept>
#include <string>

// Loading or reading a resource or design table failed.
class ResourceLoadFailedException : public std::runtime_error {
public:
    explicit ResourceLoadFailedException(const std::string& path) : std::runtime_error("Resource load failed : " + path) {}
};
