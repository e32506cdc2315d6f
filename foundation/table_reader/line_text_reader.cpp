#include "foundation/table_reader/line_text_reader.h"

#include "foundation/table_reader/resource_load_failed_exception.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"

std::unordered_set<std::string> LineTextReader::ReadAsHashSet() const {
    const auto lines = ReadLines();
    return std::unordered_set<std::string>(lines.begin(), lines.end());
}

platform::Task<std::vector<std::string>> LineTextReader::ReadAsync() const {
    try {
        return platform::Task<std::vector<std::string>>::FromResult(ReadLines());
    } catch (...) {
        return platform::Task<std::vector<std::string>>::FromException(std::current_exception());
    }
}

std::vector<std::string> LineTextReader::ReadLines() const {
    auto asset = platform::Resources::Shared().Load<platform::TextAsset>(_path);
    if (!asset) throw ResourceLoadFailedException(_path);
    return SplitLines(asset->Text());
}

std::vector<std::string> LineTextReader::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        const size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(begin));
            break;
        }
        lines.emplace_back(text.substr(begin, end - begin));
        begin = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}
