#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace layers {

// The layers of the source tree, lowest first: platform < foundation < data < player < app, battle,
// cloud, services < lobby < apps. An include points down or sideways, never up.
std::optional<int> LayerOf(const std::string& path);

// One `#include "..."` of a source file (both relative to the checkout) that names a higher layer.
struct UpwardInclude {
    std::string file;
    std::string header;
    bool operator==(const UpwardInclude&) const = default;
};

// An upward edge the game's rules require: a file pattern and a header pattern (shell wildcards).
struct AllowedEdge {
    std::string file;
    std::string header;
};

// The entries of an allow-list text: one "FILE -> HEADER" a line; blank lines and '#' comments are skipped.
// Throws std::runtime_error for a line of another shape.
std::vector<AllowedEdge> ParseAllowList(const std::string& text);

// Every upward include of the layer folders under `root`, in path order.
std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& root);

bool IsAllowed(const UpwardInclude& include, const std::vector<AllowedEdge>& allowed);

}  // namespace layers
