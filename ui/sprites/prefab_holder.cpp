/*
 * Asks the loader only while no template is held.
 */
#include "ui/sprites/prefab_holder.h"

namespace UI {

const std::shared_ptr<platform::ObjectTemplate>& PrefabHolder::Prefab() {
    if (!_prefab && _loadPrefabFunc) _prefab = _loadPrefabFunc();
    return _prefab;
}

}  // namespace UI
