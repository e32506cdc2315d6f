/*
 * Turns a JSON manifest and its picture into named frames that share one bitmap. Load reads the
 * text and passes it to Parse, with the manifest's stem as the atlas name and its folder as the
 * place to look for the picture. The helpers throw on a bad entry, and Parse turns the exception
 * into a log line and nullptr, so one bad sprite rejects the whole atlas.
 */
#include "platform/render/atlas.h"

#include <nlohmann/json.hpp>

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_load_error.h"
#include "platform/core/log.h"

namespace platform {
namespace {

using nlohmann::json;

// Throws json errors or std::runtime_error with the reason.
Rect ReadRect(const json& entry, const Bitmap& pixels) {
    const Rect rect{entry.at("x").get<float>(), entry.at("y").get<float>(), entry.at("w").get<float>(),
                    entry.at("h").get<float>()};
    // Touching the picture's edge is allowed: in a picture 96 wide, x 48 with w 48 passes and w 49
    // is refused.
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.XMax() > pixels.Width() ||
        rect.YMax() > pixels.Height()) {
        throw std::runtime_error("its rectangle is empty or leaves the picture");
    }
    return rect;
}

SpriteBorder ReadBorder(const json& entry, const Rect& rect) {
    if (!entry.contains("border")) return {};
    const auto values = entry.at("border").get<std::vector<float>>();
    if (values.size() != 4) throw std::runtime_error("its border needs four numbers: left, bottom, right, top");
    const SpriteBorder border{values[0], values[1], values[2], values[3]};
    // Opposite borders may meet but not overlap: on a sprite 40 wide, left 20 with right 20
    // passes, while 24 with 24 makes 48 and is refused.
    if (border.left < 0 || border.bottom < 0 || border.right < 0 || border.top < 0 ||
        border.left + border.right > rect.width || border.bottom + border.top > rect.height) {
        throw std::runtime_error("its border is negative or wider than the sprite");
    }
    return border;
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Load(const std::filesystem::path& manifestFile) {
    std::string text;
    try {
        text = ReadAssetFile(manifestFile);
    } catch (const AssetLoadError&) {
        Log::Error("Cannot read the atlas manifest " + manifestFile.string());
        return nullptr;
    }
    return Parse(manifestFile.stem().string(), text, manifestFile.parent_path());
}

std::shared_ptr<Atlas> Atlas::Parse(std::string name, std::string_view manifest, const std::filesystem::path& folder) {
    // Declared outside the try so that the catch can name the sprite being read. It is still empty
    // when the JSON itself or the image entry is at fault, and the message then names the atlas
    // alone.
    std::string sprite;
    try {
        const json document = json::parse(manifest);
        const auto image = document.at("image").get<std::string>();
        // A name with a folder part, such as "art/demo.png", is refused.
        if (image.empty() || std::filesystem::path(image).has_parent_path()) {
            throw std::runtime_error("the picture must be a file name beside the manifest");
        }
        auto pixels = Bitmap::Load(folder / image);
        // Bitmap::Load has already logged the reason.
        if (!pixels) return nullptr;
        std::shared_ptr<Atlas> atlas(new Atlas(name, pixels));
        for (const auto& [spriteName, entry] : document.at("sprites").items()) {
            sprite = spriteName;
            // Read before the border, whose limits are the rectangle's width and height.
            const Rect rect = ReadRect(entry, *pixels);
            atlas->sprites_[spriteName] = std::make_shared<SpriteFrame>(spriteName, pixels, rect, ReadBorder(entry, rect));
        }
        return atlas;
    } catch (const std::exception& error) {
        Log::Error("Atlas \"" + name + "\"" + (sprite.empty() ? "" : ", sprite \"" + sprite + "\"") +
                   " is malformed: " + error.what());
        return nullptr;
    }
}

std::shared_ptr<const SpriteFrame> Atlas::Find(std::string_view spriteName) const {
    // The map's std::less<> compares a string_view with the keys directly, so no std::string is
    // built for the lookup.
    const auto found = sprites_.find(spriteName);
    return found == sprites_.end() ? nullptr : found->second;
}

std::vector<std::string> Atlas::SpriteNames() const {
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out sorted.
    for (const auto& [name, frame] : sprites_) names.push_back(name);
    return names;
}

}  // namespace platform
