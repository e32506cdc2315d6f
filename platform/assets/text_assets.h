#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/assets/asset.h"
#include "platform/assets/asset_file.h"

namespace platform {

// The asset kinds whose content is the text of their file, read whole when they load: plain text
// (design tables, language files), engine data sets, object templates (JSON trees), sprite atlases and
// materials. Each kind is its own type, so a request for one kind never takes an asset of another:
// a data set is not a text asset even though both hold text. What the text means belongs to whoever
// reads that kind.
template <class Kind>
class TextBackedAsset : public Asset {
public:
    TextBackedAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }

    // Throws AssetLoadError when the file cannot be read.
    static std::shared_ptr<Kind> FromFile(const std::filesystem::path& file, std::string name) {
        return std::make_shared<Kind>(std::move(name), ReadAssetFile(file));
    }

private:
    std::string text_;
};

class TextAsset final : public TextBackedAsset<TextAsset> {
public:
    using TextBackedAsset::TextBackedAsset;
    static constexpr std::array<std::string_view, 4> kExtensions{".json", ".txt", ".bytes", ".csv"};
};

class DataAsset final : public TextBackedAsset<DataAsset> {
public:
    using TextBackedAsset::TextBackedAsset;
    static constexpr std::array<std::string_view, 1> kExtensions{".asset"};
};

class ObjectTemplate final : public TextBackedAsset<ObjectTemplate> {
public:
    using TextBackedAsset::TextBackedAsset;
    static constexpr std::array<std::string_view, 1> kExtensions{".prefab"};
};

class SpriteAtlas final : public TextBackedAsset<SpriteAtlas> {
public:
    using TextBackedAsset::TextBackedAsset;
    static constexpr std::array<std::string_view, 1> kExtensions{".spriteatlas"};
};

class Material final : public TextBackedAsset<Material> {
public:
    using TextBackedAsset::TextBackedAsset;
    static constexpr std::array<std::string_view, 1> kExtensions{".mat"};
};

}  // namespace platform
