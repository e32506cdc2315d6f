#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_kind.h"
#include "platform/assets/asset_load_error.h"
#include "platform/async/task.h"

namespace platform {

// The addressable asset store over a content folder with one subfolder per label
// (content/monster/K.prefab is the asset K of label "monster").
//
// An address names an asset in one of two ways: as a path below the root ("monster/K.prefab", the
// form the game builds for most labels), or as a bare name: the path of a file inside its label
// folder without the extension ("ShopPopup" for ui/ShopPopup.prefab, "ProductInfo" for
// excel/ProductInfo.json). A bare name held by two files of the same kind is ambiguous and finds
// nothing. Addresses that would leave the root are refused (IsContainedAddress) and find nothing.
//
// The catalogue of bare names is read once, at the first lookup by bare name.
//
// Loads read the files on the worker pool; the tasks resume their awaiters on the main thread.
// Lifetime: a store is owned by a std::shared_ptr, and the loads it started keep it alive until they end.
class AssetStore : public std::enable_shared_from_this<AssetStore> {
public:
    explicit AssetStore(std::filesystem::path root);

    // The store over the installed settings' content root, made on first use after each install.
    static const std::shared_ptr<AssetStore>& Shared();

    const std::filesystem::path& Root() const { return root_; }

    // The file an address names for a kind with these extensions; none when there is no such file.
    std::optional<std::filesystem::path> Locate(std::string_view address, std::span<const std::string_view> extensions) const;
    // Every file of the label's folder and its subfolders with one of the extensions, in path order;
    // none when the label has no folder.
    std::optional<std::vector<std::filesystem::path>> FilesOfLabel(std::string_view label,
                                                                   std::span<const std::string_view> extensions) const;

    // The asset at an address, or nullptr when nothing of kind T is there. Throws AssetLoadError when
    // the file is there but cannot be read.
    template <AssetKind T>
    std::shared_ptr<T> LoadAsset(std::string_view address) const {
        auto file = Locate(address, ExtensionsOf<T>());
        if (!file) return nullptr;
        return T::FromFile(*file, file->stem().string());
    }

    // Every asset of kind T of a label, each named after its file. Throws AssetLoadError when the label
    // has no folder (there is no set to give) or a file cannot be read.
    template <AssetKind T>
    std::vector<std::shared_ptr<T>> LoadAssets(std::string_view label) const {
        auto files = FilesOfLabel(label, ExtensionsOf<T>());
        if (!files) throw AssetLoadError("no assets are registered under the label \"" + std::string(label) + "\"");
        std::vector<std::shared_ptr<T>> assets;
        for (const auto& file : *files) assets.push_back(T::FromFile(file, file.stem().string()));
        return assets;
    }

    template <AssetKind T>
    Task<std::shared_ptr<T>> LoadAssetAsync(std::string address) const {
        return RunOnWorker([self = shared_from_this(), address = std::move(address)] { return self->LoadAsset<T>(address); });
    }

    template <AssetKind T>
    Task<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(std::string label) const {
        return RunOnWorker([self = shared_from_this(), label = std::move(label)] { return self->LoadAssets<T>(label); });
    }

private:
    using BareNameCatalogue = std::map<std::string, std::vector<std::filesystem::path>, std::less<>>;

    const BareNameCatalogue& BareNames() const;
    BareNameCatalogue ScanBareNames() const;

    std::filesystem::path root_;
    mutable std::once_flag scanned_;
    mutable BareNameCatalogue bareNames_;
};

}  // namespace platform
