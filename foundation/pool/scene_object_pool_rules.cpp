/*
 * Builds the two callbacks that a pool of scene objects runs: one clones a template into an idle
 * copy, the other switches a returned object off and parks it. Both keep their objects in
 * HeldObject and look them up on each call, so a callback may outlive the scene. A copy is cloned
 * without a parent, given the template's world pose and only then moved under the pool parent.
 */
#include "foundation/pool/scene_object_pool_rules.h"

#include <string>

#include "platform/core/log.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/node_clone.h"

namespace SceneObjectPoolRules {
namespace {

using platform::RectTransform;
using platform::Ref;
using platform::SceneObject;

// What a rule was given, remembered weakly: `given` tells a none from the start apart from one
// destroyed since.
struct HeldObject {
    explicit HeldObject(SceneObject* object) : given(object != nullptr), ref(object) {}

    SceneObject* Get(const char* role) const {
        SceneObject* object = ref.Get();
        // A nullptr given from the start is a valid choice and stays silent; only an object lost
        // since is logged, again on every call.
        if (given && object == nullptr) {
            platform::Log::Error(std::string("A scene-object pool's ") + role + " has been destroyed; it counts as none");
        }
        return object;
    }

    bool given;
    Ref<SceneObject> ref;
};

// A UI node keeps its place in its RectTransform, any other object in its Transform.
void MatchWorldPose(SceneObject& copy, const SceneObject& original) {
    RectTransform* rect = copy.GetComponent<RectTransform>();
    const RectTransform* originalRect = original.GetComponent<RectTransform>();
    // Both sides need a RectTransform; otherwise position and rotation go through the plain
    // transforms.
    if (rect != nullptr && originalRect != nullptr) {
        rect->SetWorldPosition(originalRect->WorldPosition());
        return;
    }
    copy.GetTransform().SetPosition(original.GetTransform().Position());
    copy.GetTransform().SetRotation(original.GetTransform().Rotation());
}

void PlaceUnder(SceneObject& object, SceneObject* parent) {
    if (RectTransform* rect = object.GetComponent<RectTransform>()) {
        // The true argument keeps the world position, so the pose set by MatchWorldPose survives
        // the move.
        rect->SetParent(parent, true);
    } else {
        object.SetParent(parent, true);
    }
}

SceneObject& MakeCopy(SceneObject* templateObject) {
    if (templateObject == nullptr) return SceneObject::Create("New Game Object");
    SceneObject& copy = platform::CloneSubtree(*templateObject, nullptr);
    MatchWorldPose(copy, *templateObject);
    return copy;
}

}  // namespace

std::function<SceneObject*()> CopyOf(SceneObject* templateObject, SceneObject* poolParent) {
    return [source = HeldObject(templateObject), parent = HeldObject(poolParent)] {
        SceneObject& copy = MakeCopy(source.Get("template"));
        PlaceUnder(copy, parent.Get("parent"));
        copy.SetActive(false);
        return &copy;
    };
}

std::function<void(SceneObject*)> ParkUnder(SceneObject* poolParent) {
    return [parent = HeldObject(poolParent)](SceneObject* object) {
        // Giving back none is ignored, before the parent is looked up.
        if (object == nullptr) return;
        object->SetActive(false);
        PlaceUnder(*object, parent.Get("parent"));
    };
}

}  // namespace SceneObjectPoolRules
