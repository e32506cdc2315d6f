/*
 * Makes a sprite after checking only that its path is a regular file; the picture is not opened
 * here.
 */
#include "platform/assets/sprite.h"

#include "platform/assets/asset_load_error.h"

namespace platform {

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file, std::string name) {
    std::error_code error;
    // With the error code, a failed lookup also ends as AssetLoadError, not as a filesystem
    // exception.
    if (!std::filesystem::is_regular_file(file, error)) throw AssetLoadError("no image file " + file.string());
    return std::make_shared<Sprite>(std::move(name), file);
}

}  // namespace platform
