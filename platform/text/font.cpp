/*
 * Opens faces of a font file through SDL_ttf, one for each point size asked for, and finds an
 * installed Noto CJK file for a resource that has no file of its own. FindStandIn only looks on
 * disk and returns a path with a face index, the two values FromFile takes besides the name.
 * Neither touches SDL_ttf: the first Face call that finds no cached face loads and starts it.
 * Opened faces stay in the font's map until the destructor closes them, and failures on the way
 * surface as AssetLoadError.
 */
#include "platform/text/font.h"

#include <SDL2/SDL_ttf.h>

#include <mutex>
#include <vector>

#include "platform/assets/asset_load_error.h"
#include "platform/core/log.h"
#include "platform/core/shared_library.h"
#include "platform/render/sdl_library.h"
#include "platform/text/ttf_library.h"

namespace platform {
namespace {

struct StandInFile {
    const char* file;
    int faceIndex;  // inside a collection: 0 Japanese, 1 Korean, 2 simplified and 3 traditional Chinese
};

// Candidates are in order of preference, since FindStandIn takes the first that exists. The path
// is only a view, so it must refer to text that outlives the static table, as literals do.
struct StandInList {
    std::string_view resourcePath;
    std::vector<StandInFile> files;
};

constexpr const char* kNotoFolder = "/usr/share/fonts/opentype/noto/";

// Debian's Noto CJK fonts stand in for the two font resources: the heaviest installed weight for the
// Japanese display font, the regular weight for the font of every other language. They are also the
// default faces of each script (the Font::kDefault...Face lists).
const std::vector<StandInList>& StandIns() {
    // A .ttc collection holds several languages, so its index picks the script; the
    // single-language .otf files always use index 0.
    static const std::vector<StandInList> lists{
        {"Font/NotoSansJP-Black",
         {{"NotoSansCJK-Black.ttc", 0}, {"NotoSansCJKjp-Black.otf", 0}, {"NotoSansCJK-Bold.ttc", 0},
          {"NotoSansCJKjp-Bold.otf", 0}, {"NotoSansCJK-Regular.ttc", 0}}},
        {"Font/RixYeoljeongdo_Pro_Regular",
         {{"NotoSansCJK-Regular.ttc", 1}, {"NotoSansCJKkr-Regular.otf", 0}, {"NotoSansCJK-Bold.ttc", 1}}},
        {Font::kDefaultJapaneseFace,
         {{"NotoSansCJK-Regular.ttc", 0}, {"NotoSansCJKjp-Regular.otf", 0}, {"NotoSansCJK-Bold.ttc", 0},
          {"NotoSansCJKjp-Bold.otf", 0}}},
        {Font::kDefaultKoreanFace,
         {{"NotoSansCJK-Regular.ttc", 1}, {"NotoSansCJKkr-Regular.otf", 0}, {"NotoSansCJK-Bold.ttc", 1},
          {"NotoSansCJKkr-Bold.otf", 0}}},
        {Font::kDefaultSimplifiedChineseFace,
         {{"NotoSansCJK-Regular.ttc", 2}, {"NotoSansCJKsc-Regular.otf", 0}, {"NotoSansCJK-Bold.ttc", 2},
          {"NotoSansCJKsc-Bold.otf", 0}}},
        {Font::kDefaultTraditionalChineseFace,
         {{"NotoSansCJK-Regular.ttc", 3}, {"NotoSansCJKtc-Regular.otf", 0}, {"NotoSansCJK-Bold.ttc", 3},
          {"NotoSansCJKtc-Bold.otf", 0}}},
    };
    return lists;
}

// An exception leaves the once_flag unset, so a failed start is tried again by the next Face call
// that has to open a face.
void InitTtfOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        const TtfLibrary* ttf = nullptr;
        try {
            ttf = &Ttf();
        } catch (const SharedLibraryError& error) {
            // Turned into AssetLoadError so that callers of Face see the same type whether the
            // library, its start or the font file fails.
            throw AssetLoadError(std::string("SDL_ttf could not start: ") + error.what());
        }
        if (ttf->TTF_Init() != 0) throw AssetLoadError(std::string("SDL_ttf could not start: ") + Sdl().SDL_GetError());
    });
}

}  // namespace

Font::Font(std::string name, std::filesystem::path file, int faceIndex)
    : Asset(std::move(name)), file_(std::move(file)), faceIndex_(faceIndex) {}

Font::~Font() {
    // A map with entries means SDL_ttf is already loaded, so Ttf() cannot fail here; a font that
    // never opened a face does not load the library just to be destroyed.
    for (auto& [size, face] : faces_) Ttf().TTF_CloseFont(face);
}

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file, std::string name, int faceIndex) {
    std::error_code error;
    // With the error_code overload a path that cannot be examined reads as false and is reported
    // like a missing file, instead of throwing a filesystem_error.
    if (!std::filesystem::is_regular_file(file, error)) throw AssetLoadError("no font file " + file.string());
    return std::make_shared<Font>(std::move(name), file, faceIndex);
}

std::optional<std::pair<std::filesystem::path, int>> Font::FindStandIn(std::string_view resourcePath) {
    for (const auto& list : StandIns()) {
        if (list.resourcePath != resourcePath) continue;
        std::string searched;
        for (const auto& candidate : list.files) {
            std::filesystem::path file = std::filesystem::path(kNotoFolder) / candidate.file;
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) return std::make_pair(file, candidate.faceIndex);
            searched += (searched.empty() ? "" : ", ") + file.string();
        }
        Log::Error("No font file stands in for \"" + std::string(resourcePath) + "\"; looked for " + searched +
                   " (install fonts-noto-cjk)");
        // Resource paths are unique in the table, so no later list could match.
        return std::nullopt;
    }
    // A resource without a list ends here, with nothing logged.
    return std::nullopt;
}

// The font owns the returned face: callers must not close it nor use it after the font is gone.
_TTF_Font* Font::Face(int pointSize) {
    if (auto found = faces_.find(pointSize); found != faces_.end()) return found->second;
    InitTtfOnce();
    TTF_Font* face = Ttf().TTF_OpenFontIndex(file_.c_str(), pointSize, faceIndex_);
    if (face == nullptr) {
        throw AssetLoadError("font " + Name() + " (" + file_.string() + ") could not be opened: " + Sdl().SDL_GetError());
    }
    // Stored only after a successful open, so a size that failed is tried again on the next call.
    faces_.emplace(pointSize, face);
    return face;
}

}  // namespace platform
