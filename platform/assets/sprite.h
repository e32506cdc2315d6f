#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace platform {

// A picture file (a raw image). The store only finds it; decoding it is the renderer's business, so
// the sprite keeps the file it came from. Only PNG files are pictures, since the renderer reads no other format.
class Sprite final : public Asset {
public:
    Sprite(std::string name, std::filesystem::path file) : Asset(std::move(name)), file_(std::move(file)) {}

    static constexpr std::array<std::string_view, 1> kExtensions{".png"};
    static std::shared_ptr<Sprite> FromFile(const std::filesystem::path& file, std::string name);

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace platform
