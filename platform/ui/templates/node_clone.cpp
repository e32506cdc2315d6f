/*
 * Copies a subtree in three passes with one SubtreeCopier. The first creates nodes and components
 * and records each original with its copy, the second copies the declared fields and redirects
 * references through those records, and the third restores the active flags. The order matters,
 * because a field may refer to a node that comes later in the tree.
 */
#include "platform/ui/templates/node_clone.h"

#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/ui/templates/clone_map.h"
#include "platform/ui/templates/component_types.h"
#include "platform/ui/ui_node.h"

namespace platform {
namespace {

class SubtreeCopier {
public:
    SceneObject& CopyNode(const SceneObject& original, SceneObject* parent) {
        SceneObject& copy = parent ? parent->CreateChild(original.Name()) : SceneObject::Create(original.Name());
        // The list is empty only for the first node, the root of the copy. Switching it off before
        // any component is added keeps the copy from waking while it is being built.
        if (actives_.empty()) copy.SetActive(false);
        actives_.emplace_back(&copy, original.ActiveSelf());
        copy.SetLayer(original.Layer());
        const Transform& from = original.GetTransform();
        Transform& to = copy.GetTransform();
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        map_.Add(original, copy);
        for (Component* component : original.GetComponents<Component>()) CopyComponent(*component, copy);
        for (const SceneObject* child : original.Children()) CopyNode(*child, &copy);
        return copy;
    }

    void CopyFields() const {
        for (const auto& [original, copy] : components_) {
            // Find gives no null here, because CopyComponent lists only components whose class it
            // found.
            for (const FieldBinding& field : ComponentTypes::Find(std::type_index(typeid(*original)))->fields) {
                field.copy(*original, *copy, map_);
            }
        }
    }

    // Children first, the root last, so the whole copy wakes at once.
    void Activate() const {
        // Nodes are listed parents first, so counting down reaches children before their parents.
        // With three entries i takes 2 and then 1, and entry 0, the root, is left for the next
        // line.
        for (size_t i = actives_.size(); i-- > 1;) actives_[i].first->SetActive(actives_[i].second);
        actives_.front().first->SetActive(actives_.front().second);
    }

private:
    void CopyComponent(const Component& original, SceneObject& copy) {
        // Looks up the dynamic class, so a component whose class derives from a registered one is
        // left out unless its own class is registered.
        const ComponentType* type = ComponentTypes::Find(std::type_index(typeid(original)));
        if (!type) {
            Log::Warning("The copy of \"" + NodePath(original.Owner()) + "\" leaves out a component of the unregistered class " +
                         ComponentTypes::NameOf(std::type_index(typeid(original))));
            return;
        }
        Component& added = type->add(copy);
        map_.Add(original, added);
        components_.emplace_back(&original, &added);
    }

    CloneMap map_;
    std::vector<std::pair<const Component*, Component*>> components_;
    std::vector<std::pair<SceneObject*, bool>> actives_;
};

}  // namespace

SceneObject& CloneSubtree(const SceneObject& original, SceneObject* parent) {
    SubtreeCopier copier;
    SceneObject& copy = copier.CopyNode(original, parent);
    copier.CopyFields();
    copier.Activate();
    return copy;
}

}  // namespace platform
