#include "platform/render/text_fonts.h"

#include <filesystem>
#include <map>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr const char* kInstalledFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

struct FontState {
    SystemLanguage current = SystemLanguage::English;
    std::map<SystemLanguage, std::shared_ptr<Font>> chosen;
    std::map<int, std::shared_ptr<Font>> installedFaces;
};

FontState& State() {
    static FontState state;
    return state;
}

// The order of the faces inside the Noto Sans CJK collection.
int InstalledFaceFor(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean: return 1;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return 2;
        case SystemLanguage::ChineseTraditional: return 3;
        default: return 0;
    }
}

std::shared_ptr<Font> InstalledFace(int faceIndex) {
    auto& faces = State().installedFaces;
    if (const auto found = faces.find(faceIndex); found != faces.end()) return found->second;
    std::error_code error;
    if (!std::filesystem::is_regular_file(kInstalledFont, error)) {
        Log::Error(std::string("No font for texts: ") + kInstalledFont + " is missing (install fonts-noto-cjk)");
        return nullptr;
    }
    auto font = std::make_shared<Font>("NotoSansCJK-Regular", kInstalledFont, faceIndex);
    faces.emplace(faceIndex, font);
    return font;
}

}  // namespace

std::shared_ptr<Font> TextFonts::ForLanguage(SystemLanguage language) {
    if (const auto found = State().chosen.find(language); found != State().chosen.end()) return found->second;
    return InstalledFace(InstalledFaceFor(language));
}

void TextFonts::SetLanguageFont(SystemLanguage language, std::shared_ptr<Font> font) {
    if (font) {
        State().chosen[language] = std::move(font);
    } else {
        State().chosen.erase(language);
    }
}

SystemLanguage TextFonts::CurrentLanguage() { return State().current; }

void TextFonts::SetCurrentLanguage(SystemLanguage language) { State().current = language; }

}  // namespace platform
