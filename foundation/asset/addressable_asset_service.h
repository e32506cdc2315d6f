#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/asset/game_context_type.h"
#include "foundation/asset/asset_address.h"
#include "foundation/asset/label_type.h"
#include "platform/assets/asset_store.h"
#include "platform/assets/scene_loads.h"
#include "platform/assets/sprite.h"
#include "platform/assets/text_assets.h"
#include "platform/async/task.h"
#include "platform/text/font.h"

namespace QARVO::Asset {

template <class Kind>
using AssetCache = std::unordered_map<std::string, std::shared_ptr<Kind>>;

// What a label's bulk load or a recorded scene load keeps alive until it is released.
struct LoadHandle {
    std::vector<std::shared_ptr<platform::Asset>> assets;
    std::optional<platform::Task<bool>> sceneLoad;
};

// Loads the shipped assets through the asset store and keeps them, per label, for the whole run.
// Start-up bulk-loads five labels; everything else is loaded on first request and cached under the key
// it was asked for. Main thread only.
//
// Lifetime: the service must be owned by a std::shared_ptr (its loads keep it alive while they run);
// it shares its store.
class AddressableAssetService : public std::enable_shared_from_this<AddressableAssetService> {
public:
    explicit AddressableAssetService(std::shared_ptr<const platform::AssetStore> store = platform::AssetStore::Shared())
        : store_(std::move(store)) {}

    AssetCache<platform::ObjectTemplate> Audios;
    AssetCache<platform::SpriteAtlas> Atlas;
    AssetCache<platform::ObjectTemplate> Characters;
    AssetCache<platform::DataAsset> Datas;
    AssetCache<platform::ObjectTemplate> Effects;
    AssetCache<platform::Font> Fonts;
    AssetCache<platform::ObjectTemplate> Monsters;
    AssetCache<platform::ObjectTemplate> Maps;
    AssetCache<platform::ObjectTemplate> MapEffects;
    AssetCache<platform::ObjectTemplate> UIs;
    AssetCache<platform::ObjectTemplate> Areas;
    AssetCache<platform::TextAsset> ExcelDatas;
    AssetCache<platform::Sprite> Rawimages;
    AssetCache<platform::Material> Materials;
    std::map<std::string, LoadHandle, std::less<>> HandleLabels;

    // The start-up initialisation: bulk loads of atlas, data and font, the mixer and the shop popup's
    // template, then bulk loads of excel and material, reporting the loading steps. A second call while
    // one runs completes at once. A failure ends the task with it and leaves the service
    // uninitialised; a later call then loads again.
    platform::Task<void> InitAwait();

    std::string GetAssetKey(LabelType labelType, std::string_view key) const { return Asset::GetAssetKey(labelType, key); }
    std::string GetAssetUpperKey(LabelType labelType, std::string_view key) const {
        return Asset::GetAssetUpperKey(labelType, key);
    }

    // The cached asset of the label under the key, when it is a T; nullptr otherwise (label scene and
    // values outside the enumeration have no cache).
    template <platform::AssetKind T>
    std::shared_ptr<T> Load(LabelType labelKind, std::string_view key) const {
        return Visit(*this, labelKind, [&](const auto& cache) -> std::shared_ptr<T> {
            if constexpr (std::is_same_v<std::decay_t<decltype(cache)>, NoCache>) {
                return nullptr;
            } else {
                auto found = cache.find(std::string(key));
                if (found == cache.end()) return nullptr;
                return std::dynamic_pointer_cast<T>(std::shared_ptr<platform::Asset>(found->second));
            }
        });
    }

    // The synchronous read: answers only from the caches and only once initialised. A miss starts a
    // background load of the same key, so that a later read finds it.
    template <platform::AssetKind T>
    std::shared_ptr<T> LoadFromInit(LabelType labelKind, std::string_view key) {
        if (key.empty() || !_isInited) return nullptr;
        if (auto found = Load<T>(labelKind, key)) return found;
        platform::FireAndForget(LoadAsync<T>(labelKind, std::string(key)), "background asset load");
        return nullptr;
    }

    // The cached asset, else the one at the key's address, else the one at its upper-case address;
    // a loaded asset is cached under the key. nullptr when none is found.
    template <platform::AssetKind T>
    platform::Task<std::shared_ptr<T>> LoadAsync(LabelType labelKind, std::string key) {
        if (key.empty()) co_return nullptr;
        auto self = shared_from_this();
        if (auto cached = Load<T>(labelKind, key)) co_return cached;
        auto asset = co_await store_->LoadAssetAsync<T>(GetAssetKey(labelKind, key));
        if (!asset) asset = co_await store_->LoadAssetAsync<T>(GetAssetUpperKey(labelKind, key));
        if (asset) SetAsset<T>(labelKind, key, asset);
        co_return asset;
    }

    // Stores the asset in the label's cache only when it is of that cache's kind.
    template <platform::AssetKind T>
    void SetAsset(LabelType labelKind, const std::string& key, const std::shared_ptr<T>& value) {
        Visit(*this, labelKind, [&](auto& cache) {
            using Cache = std::decay_t<decltype(cache)>;
            if constexpr (!std::is_same_v<Cache, NoCache>) {
                using Kind = typename Cache::mapped_type::element_type;
                if (auto typed = std::dynamic_pointer_cast<Kind>(std::shared_ptr<platform::Asset>(value))) cache[key] = typed;
            }
        });
    }

    // Bulk-loads every asset of the label into the cache, each under its own name, and keeps the set
    // in HandleLabels. Fails when the label has no set of assets.
    template <platform::AssetKind T>
    platform::Task<void> InitAssetTest(LabelType labelKind, AssetCache<T>& keyValuePairs) {
        auto self = shared_from_this();
        const std::string label(platform::EnumName(labelKind));
        auto assets = co_await store_->LoadAssetsAsync<T>(label);
        LoadHandle handle;
        for (const auto& asset : assets) {
            keyValuePairs[asset->Name()] = asset;
            handle.assets.push_back(asset);
        }
        HandleLabels[label] = std::move(handle);
    }

    // Starts loading a scene of the current game loop; the task completes once it is built.
    platform::Task<bool> LoadSceneAsync(GameContextType sceneType, const std::string& scene, platform::LoadSceneMode mode);
    // The same load, with its handle recorded under the context's name.
    platform::Task<bool> LoadScene(GameContextType sceneType, const std::string& scene, platform::LoadSceneMode mode);

    void Release(std::string_view key);
    void ReleaseAll();
    bool IsInited() const { return _isInited; }

private:
    struct NoCache {};

    template <class Self, class F>
    static decltype(auto) Visit(Self& self, LabelType labelKind, F&& visit) {
        switch (labelKind) {
            case LabelType::audio: return visit(self.Audios);
            case LabelType::atlas: return visit(self.Atlas);
            case LabelType::character: return visit(self.Characters);
            case LabelType::data: return visit(self.Datas);
            case LabelType::effect: return visit(self.Effects);
            case LabelType::font: return visit(self.Fonts);
            case LabelType::monster: return visit(self.Monsters);
            case LabelType::map: return visit(self.Maps);
            case LabelType::mapeffect: return visit(self.MapEffects);
            case LabelType::ui: return visit(self.UIs);
            case LabelType::trigger: return visit(self.Areas);
            case LabelType::excel: return visit(self.ExcelDatas);
            case LabelType::rawimage: return visit(self.Rawimages);
            case LabelType::material: return visit(self.Materials);
            default: {
                NoCache none;
                return visit(none);
            }
        }
    }

    platform::Task<void> LoadStartupAssets();

    std::shared_ptr<const platform::AssetStore> store_;
    bool _isInited = false;
    // One for the process: a second initialisation while one runs must not load again.
    inline static bool _isIniting = false;
};

}  // namespace QARVO::Asset
