/*
 * Keeps the scene tree as a chain of unique owners: an object sits either in its parent's
 * children_ or, when parent_ is null, in the manager's roots_. Moving or reordering takes the
 * owning pointer out of one list and puts it into another, so the object itself never changes
 * address. Activity and parent changes write the new state first and then hand the subtree to the
 * manager to sync. The Destroy functions only file a request with the manager.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

// Turns a world scale into a local one: 6 under a parent scaled 3 gives 2. A parent axis of zero
// gives 0 instead of infinity or NaN.
float ScaleRatioOrZero(float value, float divisor) { return divisor == 0 ? 0 : value / divisor; }

// Compares by address and returns siblings.size() when the item is not in the list.
template <class Owned>
size_t IndexIn(const std::vector<std::unique_ptr<Owned>>& siblings, const Owned& item) {
    auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& each) { return each.get() == &item; });
    return static_cast<size_t>(found - siblings.begin());
}

// The item must be in the list, because the index is used unchecked.
template <class Owned>
std::unique_ptr<Owned> TakeFrom(std::vector<std::unique_ptr<Owned>>& siblings, const Owned& item) {
    const size_t index = IndexIn(siblings, item);
    // Moved out before the erase, which then destroys an empty pointer and not the object.
    std::unique_ptr<Owned> taken = std::move(siblings[index]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name) { return GameLoop::Current().GetSceneManager().CreateObject(std::move(name)); }

SceneObject::SceneObject(SceneManager& manager, std::string name) : manager_(manager), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    // One inactive object on the way up is enough to make this false, whatever activeSelf_ says
    // here.
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (!object->activeSelf_) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Called after the flag is written, so the sync works from the new state.
    manager_.SyncSubtree(*this);
}

bool SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    // Staying put counts as success and leaves the sibling order alone.
    if (parent == parent_) return true;
    // A later check overwrites an earlier reason, so the log names the last one that applies.
    const char* refusal = nullptr;
    if (parent && &parent->manager_ != &manager_) refusal = "the parent belongs to another scene manager";
    // Such a move would close a loop: the object would own itself and walks up parent_ would never
    // end.
    if (parent && IsAncestorOrSelf(*parent)) refusal = "the parent is the object itself or below it";
    if (tearingDown_ || (parent && parent->tearingDown_)) refusal = "it is being destroyed";
    if (refusal) {
        Log::Error("Cannot move '" + name_ + "' under '" + (parent ? parent->name_ : std::string()) + "': " + refusal);
        return false;
    }
    // World values depend on the parent chain, so they are read before the move changes it.
    const Vector3 position = transform_.Position();
    const float rotation = transform_.Rotation();
    const Vector3 scale = transform_.LossyScale();
    // Read from the old root, since only a root's flag counts. Under a parent the object's own
    // flag may go stale, but it is overwritten here when the object becomes a root again.
    const bool kept = Root().kept_;
    MoveUnder(parent);
    // Like a scene membership, being kept follows the object out of its old hierarchy.
    if (!parent) kept_ = kept;
    if (keepWorldPose) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // The roots have no parent scale, so ones leave the world scale as the local scale.
        const Vector3 parentScale = parent ? parent->transform_.LossyScale() : Vector3{1, 1, 1};
        transform_.SetLocalScale({ScaleRatioOrZero(scale.x, parentScale.x), ScaleRatioOrZero(scale.y, parentScale.y),
                                  ScaleRatioOrZero(scale.z, parentScale.z)});
    }
    manager_.SyncSubtree(*this);
    return true;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = manager_.CreateObject(std::move(name));
    // The new object starts as a root. Without keeping the world pose its local values stay
    // untouched, so it sits at this object's origin.
    child.SetParent(this, false);
    return child;
}

SceneObject* SceneObject::Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }

// A snapshot of the list, so the caller can reparent or reorder children while looping over it.
std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

size_t SceneObject::SiblingIndex() const { return IndexIn(parent_ ? parent_->children_ : manager_.roots_, *this); }

// The index counts places after this object is taken out: in A, B, C, moving A to 1 gives B, A, C,
// and moving it to 9 gives B, C, A.
void SceneObject::SetSiblingIndex(size_t index) {
    auto& siblings = parent_ ? parent_->children_ : manager_.roots_;
    std::unique_ptr<SceneObject> self = TakeFrom(siblings, *this);
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size()));
    siblings.insert(place, std::move(self));
}

SceneObject& SceneObject::Root() {
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return *root;
}

void SceneObject::KeepAcrossSceneLoads() { Root().kept_ = true; }

bool SceneObject::IsKeptAcrossSceneLoads() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->kept_;
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    // Taken before the pointer is moved away; the component stays at the same address.
    Component& added = *component;
    added.owner_ = this;
    components_.push_back(std::move(component));
    ComponentsChanged();
    // By now the owner, the list and the version are up to date, so a hook run from these manager
    // calls can already look the component up.
    manager_.Register(added);
    manager_.SyncComponent(added);
}

void SceneObject::ComponentsChanged() {
    // One count for all objects, so a new object at a freed one's address never repeats its value.
    static uint64_t lastVersion = 0;
    // The first value handed out is 1, which leaves 0 to objects whose components never changed.
    componentsVersion_ = ++lastVersion;
}

std::unique_ptr<SceneObject> SceneObject::ReleaseChild(SceneObject& child) { return TakeFrom(children_, child); }

// Walks up from the given object, so the cost is its depth and not the size of this subtree.
bool SceneObject::IsAncestorOrSelf(const SceneObject& object) const {
    for (const SceneObject* step = &object; step; step = step->parent_) {
        if (step == this) return true;
    }
    return false;
}

void SceneObject::MoveUnder(SceneObject* parent) {
    // parent_ must still name the old parent here, as it decides which list gives the object up.
    // Syncing is left to the caller.
    std::unique_ptr<SceneObject> self = parent_ ? parent_->ReleaseChild(*this) : manager_.ReleaseRoot(*this);
    parent_ = parent;
    (parent ? parent->children_ : manager_.roots_).push_back(std::move(self));
}

void Destroy(SceneObject* object) {
    if (object) object->Manager().RequestDestroy(*object);
}

void Destroy(SceneObject& object) { Destroy(&object); }

void Destroy(Component* component) {
    if (component) component->Owner().Manager().RequestDestroy(*component);
}

void Destroy(Component& component) { Destroy(&component); }

}  // namespace platform
