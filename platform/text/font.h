#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/assets/asset.h"

struct _TTF_Font;

namespace platform {

// A font file (TrueType, OpenType or a collection) drawn through SDL_ttf. The font is named after its
// resource ("NotoSansJP-Black"), not after the family inside the file, so that a stand-in file keeps the
// name the game asks for. Faces are opened per point size on first use and closed with the font.
//
// Fonts are shared: every widget that shows one holds it, so a manager that lets go of a font never frees
// it under a widget. Faces are used on the main thread.
class Font final : public Asset {
public:
    Font(std::string name, std::filesystem::path file, int faceIndex = 0);
    ~Font() override;

    static constexpr std::array<std::string_view, 3> kExtensions{".ttf", ".otf", ".ttc"};
    // Throws AssetLoadError when the file is not there.
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file, std::string name, int faceIndex = 0);
    // The installed system font that stands in for a font resource the content does not hold, with the
    // face to use inside it: the first file of the resource's search list that exists. None (and an error
    // naming the files looked for) when none of them is installed or the resource has no stand-in.
    static std::optional<std::pair<std::filesystem::path, int>> FindStandIn(std::string_view resourcePath);
    // Search lists of FindStandIn that no resource uses: the installed face a text of each script is drawn
    // in when it has no font of its own.
    static constexpr std::string_view kDefaultJapaneseFace = "DefaultFace/Japanese";
    static constexpr std::string_view kDefaultKoreanFace = "DefaultFace/Korean";
    static constexpr std::string_view kDefaultSimplifiedChineseFace = "DefaultFace/ChineseSimplified";
    static constexpr std::string_view kDefaultTraditionalChineseFace = "DefaultFace/ChineseTraditional";

    const std::filesystem::path& File() const { return file_; }
    int FaceIndex() const { return faceIndex_; }

    // The face at a point size, opened on first use. Throws AssetLoadError when SDL_ttf cannot open it.
    _TTF_Font* Face(int pointSize);

private:
    std::filesystem::path file_;
    int faceIndex_;
    std::map<int, _TTF_Font*> faces_;
};

}  // namespace platform
