/*
 * Checks on a small tree that SetLayerRecursively sets the layer of an object and its descendants
 * at any depth, inactive ones included, and of nothing else.
 */
#include "foundation/extensions/scene_object_extensions.h"

#include <gtest/gtest.h>

#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using platform::SceneObject;

TEST(SetLayerRecursively, ReachesEveryDescendantAndLeavesTheRestAlone) {
    platform::GameLoop loop;
    SceneObject& outside = SceneObject::Create("outside");
    SceneObject& panel = SceneObject::Create("panel");
    SceneObject& row = panel.CreateChild("row");
    SceneObject& icon = row.CreateChild("icon");
    icon.SetActive(false);
    SceneObject& label = panel.CreateChild("label");
    Extensions::SetLayerRecursively(panel, 5);
    for (const SceneObject* object : {&panel, &row, &icon, &label}) EXPECT_EQ(object->Layer(), 5) << object->Name();
    EXPECT_EQ(outside.Layer(), 0);
    // A second call lower in the tree changes row and icon only; label, a sibling of row, keeps 5.
    Extensions::SetLayerRecursively(row, 0);
    EXPECT_EQ(icon.Layer(), 0);
    EXPECT_EQ(label.Layer(), 5);
}

}  // namespace
