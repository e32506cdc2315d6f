#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace layers {

// The layers of the source tree, lowest first: platform < foundation < data < player < ui < app,
// battle, cloud, services < lobby < assembly < apps. An include points down or sideways, never up.
std::optional<int> LayerOf(const std::string& path);

// One `#include "..."` of a source file (both relative to the checkout) that names a higher layer.
struct UpwardInclude {
    std::string file;
    std::string header;
    bool operator==(const UpwardInclude&) const = default;
};

// An upward include the game's rules require, named whole (a file and the header it includes).
struct AllowedEdge {
    std::string file;
    std::string header;
};

// The most upward includes the tree may carry.
inline constexpr size_t kMostAllowedEdges = 6;

// The entries of an allow-list text: one "FILE -> HEADER" a line, under a '#' comment (its reason) with no
// blank line between; blank lines and comments are skipped. Throws std::runtime_error for a line of another
// shape, a wildcard, or an entry without a reason.
std::vector<AllowedEdge> ParseAllowList(const std::string& text);

// Every upward include of the layer folders under `root`, in path order.
std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& root);

bool IsAllowed(const UpwardInclude& include, const std::vector<AllowedEdge>& allowed);

// The folders whose includes must not go round in a circle: the top folders that share a layer (app,
// battle, cloud, services) and the lobby's folders (lobby/shell, lobby/characters, lobby/screens).
// The folder of a path, or "" when it is in none of them.
std::string PeerFolderOf(const std::string& path);

// A set of peer folders that include each other round a circle, each shown by one include that
// closes it ("app/x.cpp -> battle/y.h"), in path order.
struct FolderCycle {
    std::vector<std::string> folders;
    std::vector<std::string> includes;
};

// Every circle of includes between peer folders under `root`.
std::vector<FolderCycle> FindFolderCycles(const std::filesystem::path& root);

}  // namespace layers
