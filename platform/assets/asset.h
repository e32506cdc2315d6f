#pragma once

#include <string>

namespace platform {

// Base of everything the asset store and the packed resources hand out. An asset is named after its
// file (the file name without its extension), which is the key a bulk load files it under.
//
// Assets are shared: whoever holds the std::shared_ptr keeps the asset alive, so a cache dropping its
// reference never frees an asset that is still in use.
class Asset {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

}  // namespace platform
