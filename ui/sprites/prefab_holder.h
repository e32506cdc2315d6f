#pragma once

#include <functional>
#include <memory>

#include "platform/assets/text_assets.h"

namespace UI {

// Loads an object template on first use and keeps it; a loader that finds nothing is asked again at
// the next use.
class PrefabHolder {
public:
    using Loader = std::function<std::shared_ptr<platform::ObjectTemplate>()>;

    explicit PrefabHolder(Loader loadPrefabFunc) : _loadPrefabFunc(std::move(loadPrefabFunc)) {}

    const std::shared_ptr<platform::ObjectTemplate>& Prefab();

private:
    std::shared_ptr<platform::ObjectTemplate> _prefab;
    Loader _loadPrefabFunc;
};

}  // namespace UI
