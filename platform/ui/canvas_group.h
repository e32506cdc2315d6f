#pragma once

#include "platform/scene/component.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

// What the canvas groups above a node (its own included) do to it: their alphas multiplied, and
// whether all of them let it be interacted with and take touches.
struct GroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    friend bool operator==(const GroupEffect&, const GroupEffect&) = default;
};

// Fades, locks or lets touches through a whole subtree at once. Alpha multiplies down the subtree;
// a group that is not interactable makes every widget below it ignore input (touches still stop on
// it); one that does not block raycasts lets touches pass through its subtree to what lies below.
// A group with IgnoreParentGroups stops the effect of the groups above it. A disabled group does
// nothing.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // The effect of this group added to what the groups above it do.
    GroupEffect Apply(GroupEffect above) const;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
            .Value("interactable", &CanvasGroup::interactable_)
            .Value("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
            .Value("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// The combined effect of every enabled canvas group on `object` and its ancestors.
GroupEffect GroupEffectOn(const SceneObject& object);

}  // namespace platform
