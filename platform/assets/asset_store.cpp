/*
 * Maps addresses and labels to files below the content root. Locate tries the address as a path
 * first and falls back to the catalogue of bare names, which BareNames builds on demand;
 * FilesOfLabel walks the label's folder afresh at each call. The load templates build on these two
 * and may run on several workers at once.
 */
#include "platform/assets/asset_store.h"

#include <algorithm>

#include "platform/assets/asset_file.h"
#include "platform/assets/contained_address.h"
#include "platform/core/log.h"
#include "platform/settings/settings_bound.h"

namespace platform {
namespace {

// The packed resource folder lives beside the labels but is read by path, not by address.
constexpr std::string_view kResourceFolder = "Resources";

bool IsRegularFile(const std::filesystem::path& path) {
    // The error_code overload does not throw on a failed query; such a path simply counts as no
    // regular file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string BareNameOf(const std::filesystem::path& inLabel) {
    std::filesystem::path name = inLabel;
    // Strips the last extension and keeps subfolders: popups/Shop.prefab becomes popups/Shop, with
    // forward slashes on every platform, as in addresses.
    name.replace_extension();
    return name.generic_string();
}

}  // namespace

AssetStore::AssetStore(std::filesystem::path root) : root_(std::move(root)) {}

const std::shared_ptr<AssetStore>& AssetStore::Shared() {
    static SettingsBound<AssetStore> store([](const GameSettings& settings) { return std::make_shared<AssetStore>(settings.contentRoot); });
    return store.Get();
}

std::optional<std::filesystem::path> AssetStore::Locate(std::string_view address,
                                                        std::span<const std::string_view> extensions) const {
    // Must come before the join below, because appending an absolute path would replace root_
    // altogether.
    if (!IsContainedAddress(address)) {
        Log::Warning("Asset address refused, it would leave the content folder: \"" + std::string(address) + "\"");
        return std::nullopt;
    }
    const std::filesystem::path direct = root_ / std::filesystem::path(std::string(address));
    if (IsRegularFile(direct)) {
        // A file at the exact path settles the lookup: when its kind is wrong the answer is none,
        // without trying bare names.
        if (HasOneOfExtensions(direct, extensions)) return direct;
        return std::nullopt;
    }
    const auto& catalogue = BareNames();
    auto found = catalogue.find(address);
    if (found == catalogue.end()) return std::nullopt;
    // One bare name may cover files of different kinds: ui/Shop.prefab and excel/Shop.json both
    // stand under "Shop", and the extensions pick between them.
    std::vector<std::filesystem::path> matches;
    std::copy_if(found->second.begin(), found->second.end(), std::back_inserter(matches),
                 [&](const std::filesystem::path& file) { return HasOneOfExtensions(file, extensions); });
    if (matches.size() > 1) {
        Log::Warning("Asset address \"" + std::string(address) + "\" names several assets of one kind; none is loaded");
        return std::nullopt;
    }
    if (matches.empty()) return std::nullopt;
    return matches.front();
}

std::optional<std::vector<std::filesystem::path>> AssetStore::FilesOfLabel(
    std::string_view label, std::span<const std::string_view> extensions) const {
    if (!IsContainedAddress(label) || label == kResourceFolder) return std::nullopt;
    const std::filesystem::path folder = root_ / std::string(label);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && HasOneOfExtensions(it->path(), extensions)) files.push_back(it->path());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

const AssetStore::BareNameCatalogue& AssetStore::BareNames() const {
    // Lets one thread scan while others wait. Afterwards the map is only read, so lookups need no
    // lock, and files added later are not found by bare name.
    std::call_once(scanned_, [this] { bareNames_ = ScanBareNames(); });
    return bareNames_;
}

AssetStore::BareNameCatalogue AssetStore::ScanBareNames() const {
    BareNameCatalogue catalogue;
    std::error_code error;
    for (std::filesystem::directory_iterator labels(root_, error), end; !error && labels != end; labels.increment(error)) {
        // Files lying directly in the root belong to no label and get no bare name.
        if (!labels->is_directory(error) || labels->path().filename() == kResourceFolder) continue;
        const std::filesystem::path folder = labels->path();
        for (std::filesystem::recursive_directory_iterator it(folder, error), stop; !error && it != stop; it.increment(error)) {
            if (!it->is_regular_file(error)) continue;
            catalogue[BareNameOf(std::filesystem::relative(it->path(), folder))].push_back(it->path());
        }
    }
    return catalogue;
}

}  // namespace platform
