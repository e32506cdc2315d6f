#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

// The words a player-chosen name must not contain, one per line of the text resource "banword" (kept
// character for character: no trimming, no change of case). The list is read on the first test and
// kept for the life of the instance. Main thread only.
class BanWordInfo {
public:
    explicit BanWordInfo(std::string resourcePath = "banword") : _path(std::move(resourcePath)) {}

    // Whether `text` holds a banned word anywhere, compared unit by unit (case-sensitive, no
    // normalisation). Throws ResourceLoadFailedException while the resource cannot be read; each call
    // then tries to read it again.
    bool Contains(std::string_view text);

    // Reads the word list. An empty line is no word: it would be found in every text and ban them all.
    void LazyInit();

    // How many distinct words the list holds, reading it first when needed.
    size_t Count();

private:
    std::string _path;
    std::optional<std::unordered_set<std::string>> _words;
};
