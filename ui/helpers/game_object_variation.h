#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/templates/field_declarations.h"

namespace UI {

// Switches between look variations kept as child objects by key: the object of the current key is
// active, the others are not. Keys compare without regard to case.
class GameObjectVariation : public platform::Component {
public:
    using Entry = std::pair<std::string, platform::Ref<platform::SceneObject>>;

    void SetVariation(const std::string& key);
    const std::vector<Entry>& Variations() const { return _variations; }
    const std::string& VariationKey() const { return _variationKey; }
    void AddVariation(std::string key, platform::SceneObject* object) { _variations.emplace_back(std::move(key), object); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_keys", &GameObjectVariation::_keys).ReferenceList("_objects", &GameObjectVariation::_objects);
    }

protected:
    // With none of the variations active, the first one is switched on.
    void Awake() override;

private:
    std::vector<Entry> _variations;
    std::string _variationKey;
    // The template's form of the dictionary: keys and objects in the same order.
    std::vector<std::string> _keys;
    std::vector<platform::Ref<platform::SceneObject>> _objects;
};

// Removes its own object as soon as it is created, for objects that exist only in authoring.
class DestroyAwake : public platform::Component {
protected:
    void Awake() override;
};

}  // namespace UI
