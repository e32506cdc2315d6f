/*
 * Reads the quoted includes of the sources in the layer folders and judges each by the layer
 * numbers of its two ends. One walk over the tree feeds two searches: includes that climb to a
 * higher layer, and circles among folders of equal rank, which the first search lets through. Both
 * work on paths relative to the root, whose leading segments give the folder and its layer.
 * Results come out sorted, whatever order the directories are walked in. Reading and matching the
 * allow list touches no files.
 */
#include "layers/include_layers.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace layers {
namespace {

// Folders with the same number are peers: they may include each other, and only a circle among
// them is reported. A folder not listed here is neither walked nor judged as a target.
constexpr std::array<std::pair<const char*, int>, 12> kLayers{{
    {"platform", 0}, {"foundation", 1}, {"data", 2}, {"player", 3}, {"ui", 4}, {"app", 5},
    {"battle", 5}, {"cloud", 5}, {"services", 5}, {"lobby", 6}, {"assembly", 7}, {"apps", 8},
}};

std::string Trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// Calls `visit(file, header)` for every quoted include of the layer folders' sources under `root`.
template <class Visit>
void ForEachInclude(const std::filesystem::path& root, Visit visit) {
    // Anchored at the start of the line, so an include behind "//" does not match, while spaces
    // around the '#' do no harm.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& [folder, layer] : kLayers) {
        const auto top = root / folder;
        if (!std::filesystem::is_directory(top)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            // The path starts with the layer folder and uses '/' on every platform, which LayerOf
            // and PeerFolderOf rely on.
            const std::string file = entry.path().lexically_relative(root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (std::regex_search(line, match, include)) visit(file, match[1].str());
            }
        }
    }
}

// True for "app", one of four folders on layer 5; false for "data", alone on layer 2, and for a
// folder without a layer.
bool SharesItsLayer(const std::string& top) {
    const auto layer = LayerOf(top);
    return layer && std::count_if(kLayers.begin(), kLayers.end(), [&](const auto& each) { return each.second == *layer; }) > 1;
}

}  // namespace

// Compares the whole first segment, so "apps/x.h" is layer 8 and not taken for "app". A path
// without a slash counts as its own first segment, which lets FindFolderCycles pass bare folder
// names.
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
    // Stays set after an entry, so several entries in a row share one reason; a blank line ends
    // it.
    bool underReason = false;
    while (std::getline(lines, line)) {
        const std::string whole = Trimmed(line);
        if (whole.empty()) {
            underReason = false;
            continue;
        }
        if (whole.front() == '#') {
            underReason = true;
            continue;
        }
        // The trailing comment goes before the split, so an arrow or a '*' inside it is not taken
        // as part of the entry.
        line = Trimmed(whole.substr(0, whole.find('#')));
        const auto arrow = line.find("->");
        if (arrow == std::string::npos) throw std::runtime_error("allow-list line without \"->\": " + line);
        AllowedEdge edge{Trimmed(line.substr(0, arrow)), Trimmed(line.substr(arrow + 2))};
        if (edge.file.empty() || edge.header.empty()) throw std::runtime_error("allow-list line without both sides: " + line);
        if (line.find_first_of("*?[") != std::string::npos) throw std::runtime_error("allow-list line with a wildcard: " + line);
        if (!underReason) throw std::runtime_error("allow-list line without a reason above it: " + line);
        allowed.push_back(std::move(edge));
    }
    return allowed;
}

std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& root) {
    std::vector<UpwardInclude> found;
    ForEachInclude(root, [&](const std::string& file, const std::string& header) {
        const auto target = LayerOf(header);
        // The walk yields only files inside layer folders, so LayerOf(file) has a value here; a
        // header outside them has none and is skipped.
        if (target && *target > *LayerOf(file)) found.push_back({file, header});
    });
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(a.file, a.header) < std::tie(b.file, b.header);
    });
    return found;
}

bool IsAllowed(const UpwardInclude& include, const std::vector<AllowedEdge>& allowed) {
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](const AllowedEdge& edge) { return edge.file == include.file && edge.header == include.header; });
}

// Expects a file's path: "lobby/shell/menu.h" gives "lobby/shell", but "lobby/menu.h", directly in
// the lobby, gives "".
std::string PeerFolderOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return {};
    const std::string top = path.substr(0, slash);
    if (top == "lobby") {
        const auto second = path.find('/', slash + 1);
        return second == std::string::npos ? std::string() : path.substr(0, second);
    }
    return SharesItsLayer(top) ? top : std::string();
}

std::vector<FolderCycle> FindFolderCycles(const std::filesystem::path& root) {
    // The first include (in path order) that goes from one peer folder to another.
    std::map<std::pair<std::string, std::string>, std::string> edges;
    std::set<std::string> folders;
    ForEachInclude(root, [&](const std::string& file, const std::string& header) {
        const std::string from = PeerFolderOf(file);
        const std::string to = PeerFolderOf(header);
        // An include inside one folder or across layers cannot be part of a circle of peers; from
        // lobby/screens to app, for example, is 6 to 5.
        if (from.empty() || to.empty() || from == to || LayerOf(from) != LayerOf(to)) return;
        folders.insert(from);
        folders.insert(to);
        // A new pair starts with an empty text, which means none seen yet; after that the smallest
        // text wins.
        std::string& shown = edges[{from, to}];
        const std::string include = file + " -> " + header;
        if (shown.empty() || include < shown) shown = include;
    });
    // Which folders reach which: few folders, so the closure is computed whole.
    std::map<std::string, std::set<std::string>> reaches;
    for (const auto& [edge, include] : edges) reaches[edge.first].insert(edge.second);
    // The folder passed through must be the outer loop, or longer paths would be missed. With app
    // -> battle -> cloud -> app, the round for app gives cloud battle, and the round for battle
    // then gives cloud itself.
    for (const std::string& via : folders) {
        for (const std::string& from : folders) {
            if (!reaches[from].count(via)) continue;
            // A copy, because `from` can be `via`, and a set must not be given its own range to
            // insert.
            const auto onward = reaches[via];
            reaches[from].insert(onward.begin(), onward.end());
        }
    }
    std::vector<FolderCycle> cycles;
    std::set<std::string> placed;
    for (const std::string& folder : folders) {
        // Edges from a folder to itself were dropped above, so a folder reaches itself only by way
        // of a circle.
        if (placed.count(folder) || !reaches[folder].count(folder)) continue;
        FolderCycle cycle;
        for (const std::string& other : folders) {
            // Folders that reach each other belong together, so two circles sharing a folder come
            // out as one entry.
            if (other == folder || (reaches[folder].count(other) && reaches[other].count(folder))) cycle.folders.push_back(other);
        }
        for (const auto& [edge, include] : edges) {
            const auto in = [&](const std::string& name) {
                return std::find(cycle.folders.begin(), cycle.folders.end(), name) != cycle.folders.end();
            };
            if (in(edge.first) && in(edge.second)) cycle.includes.push_back(include);
        }
        placed.insert(cycle.folders.begin(), cycle.folders.end());
        cycles.push_back(std::move(cycle));
    }
    return cycles;
}

}  // namespace layers
