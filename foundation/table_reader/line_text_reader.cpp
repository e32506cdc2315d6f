/*
 * Fetches a text asset by its path and cuts it into lines. Both public readers go through
 * ReadLines, which asks for the asset on each call and throws when it is absent, so Init has to
 * set the path first. The cutting itself is done once, in SplitLineViews.
 */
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
        // The load runs here on the calling thread; a throw becomes a failed task, so callers meet
        // it when they read the task.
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
    const std::vector<std::string_view> views = SplitLineViews(text);
    // Copies the views, so the lines outlive the text they were cut from.
    return std::vector<std::string>(views.begin(), views.end());
}

std::vector<std::string_view> LineTextReader::SplitLineViews(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        // A plain loop: find_first_of searches its set of two for every character of a text of many lines.
        size_t end = begin;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        lines.push_back(text.substr(begin, end - begin));
        if (end == text.size()) break;
        // "a\r\nb" moves on by two, to "b"; "a\n\nb" moves by one each time and yields "a", "" and
        // "b".
        begin = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}
