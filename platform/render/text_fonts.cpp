#include "platform/render/text_fonts.h"

#include <map>
#include <string_view>

namespace platform {
namespace {

struct FontState {
    SystemLanguage current = SystemLanguage::English;
    // By default face; null where no file stands in, so the search and its log line run once.
    std::map<std::string_view, std::shared_ptr<Font>> defaultFaces;
};

FontState& Fonts() {
    static FontState state;
    return state;
}

// The Japanese face also covers Latin, so it serves every language without a script face of its own.
std::string_view DefaultFaceFor(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean: return Font::kDefaultKoreanFace;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return Font::kDefaultSimplifiedChineseFace;
        case SystemLanguage::ChineseTraditional: return Font::kDefaultTraditionalChineseFace;
        default: return Font::kDefaultJapaneseFace;
    }
}

}  // namespace

// Asked for by every text each frame, so the file search runs once per face.
std::shared_ptr<Font> TextFonts::ForLanguage(SystemLanguage language) {
    const std::string_view face = DefaultFaceFor(language);
    auto& faces = Fonts().defaultFaces;
    if (const auto found = faces.find(face); found != faces.end()) return found->second;
    std::shared_ptr<Font> font;
    if (const auto standIn = Font::FindStandIn(face)) {
        const auto& [file, faceIndex] = *standIn;
        font = std::make_shared<Font>(file.stem().string(), file, faceIndex);
    }
    faces.emplace(face, font);
    return font;
}

SystemLanguage TextFonts::CurrentLanguage() { return Fonts().current; }

void TextFonts::SetCurrentLanguage(SystemLanguage language) { Fonts().current = language; }

}  // namespace platform
