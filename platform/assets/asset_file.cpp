/*
 * Reads asset files whole and matches files to asset kinds by extension.
 */
#include "platform/assets/asset_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "platform/assets/asset_load_error.h"

namespace platform {

std::string ReadAssetFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored, with no line-end translation.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw AssetLoadError("cannot open asset file " + file.string());
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) throw AssetLoadError("cannot read asset file " + file.string());
    return bytes;
}

bool HasOneOfExtensions(const std::filesystem::path& file, std::span<const std::string_view> extensions) {
    std::string extension = file.extension().string();
    // Only the file's extension is lowered, so the entries in `extensions` must be lower case and
    // carry the leading dot, such as ".prefab".
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

}  // namespace platform
