#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/async/task.h"

// Reads a text resource of the packed resource folder line by line.
class LineTextReader {
public:
    void Init(std::string path) { _path = std::move(path); }

    // The set of the text's lines. Throws ResourceLoadFailedException when the resource is missing.
    std::unordered_set<std::string> ReadAsHashSet() const;
    // The lines in file order, as a task that is already complete (or failed the same way).
    platform::Task<std::vector<std::string>> ReadAsync() const;

    // Cuts at each line feed, carriage return, or carriage return and line feed; the line ends belong to
    // no line, a final line end gives no empty last line, nothing is trimmed.
    static std::vector<std::string> SplitLines(std::string_view text);
    // The same lines as views into `text`, valid as long as the text they view.
    static std::vector<std::string_view> SplitLineViews(std::string_view text);

private:
    std::vector<std::string> ReadLines() const;

    std::string _path;
};
