#include "data/banword/ban_word_info.h"

#include "foundation/table_reader/line_text_reader.h"

bool BanWordInfo::Contains(std::string_view text) {
    if (!_words) LazyInit();
    for (const std::string& word : *_words) {
        if (text.find(word) != std::string_view::npos) return true;
    }
    return false;
}

void BanWordInfo::LazyInit() {
    LineTextReader reader;
    reader.Init(_path);
    auto words = reader.ReadAsHashSet();
    words.erase(std::string());
    _words = std::move(words);
}

size_t BanWordInfo::Count() {
    if (!_words) LazyInit();
    return _words->size();
}
