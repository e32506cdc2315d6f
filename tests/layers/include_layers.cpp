#include "layers/include_layers.h"

#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace layers {
namespace {

const std::array<std::pair<const char*, int>, 11> kLayers{{
    {"platform", 0}, {"foundation", 1}, {"data", 2}, {"player", 3}, {"app", 4},
    {"battle", 4}, {"cloud", 4}, {"services", 4}, {"lobby", 5}, {"assembly", 6}, {"apps", 7},
}};

std::string Trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

bool Matches(const std::string& pattern, const std::string& path) {
    return ::fnmatch(pattern.c_str(), path.c_str(), 0) == 0;
}

}  // namespace

std::optional<int> LayerOf(const std::string& path) {
    const std::string top = path.substr(0, path.find('/'));
    for (const auto& [name, layer] : kLayers) {
        if (top == name) return layer;
    }
    return std::nullopt;
}

std::vector<AllowedEdge> ParseAllowList(const std::string& text) {
    std::vector<AllowedEdge> allowed;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = Trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const auto arrow = line.find("->");
        if (arrow == std::string::npos) throw std::runtime_error("allow-list line without \"->\": " + line);
        AllowedEdge edge{Trimmed(line.substr(0, arrow)), Trimmed(line.substr(arrow + 2))};
        if (edge.file.empty() || edge.header.empty()) throw std::runtime_error("allow-list line without both sides: " + line);
        allowed.push_back(std::move(edge));
    }
    return allowed;
}

std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<UpwardInclude> found;
    for (const auto& [folder, layer] : kLayers) {
        const auto top = root / folder;
        if (!std::filesystem::is_directory(top)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const std::string file = entry.path().lexically_relative(root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, match, include)) continue;
                const auto target = LayerOf(match[1].str());
                if (target && *target > layer) found.push_back({file, match[1].str()});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(a.file, a.header) < std::tie(b.file, b.header);
    });
    return found;
}

bool IsAllowed(const UpwardInclude& include, const std::vector<AllowedEdge>& allowed) {
    return std::any_of(allowed.begin(), allowed.end(), [&](const AllowedEdge& edge) {
        return Matches(edge.file, include.file) && Matches(edge.header, include.header);
    });
}

}  // namespace layers
