#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(std::string_view name, std::string_view text) const;

private:
    std::filesystem::path path_;
};

}  // namespace platform
