#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/scene_object.h"
#include "platform/ui/templates/template_ref.h"

namespace platform {

// A UI template: a JSON tree of nodes that creation turns into scene objects. A node is
//
//     {"name": "Panel",                      required
//      "active": true,                       optional, true when left out
//      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//               "anchoredPosition": [0, 0], "sizeDelta": [0, 0], "scale": [1, 1]},   each optional
//      "components": [{"type": "Image", "sprite": "demo/panel", "color": "#FFFFFFFF"}, ...],
//      "children": [ ...nodes... ]}
//
// Every node gets a RectTransform, set from "rect"; each component entry names a registered
// component class (ComponentTypes) and gives some of its declared fields. References are node paths
// from the root of the template they are written in ("" is the root, "Panel/Close" a grandchild).
//
// A node may reuse another template: {"template": "Common/CloseButton", ...} builds that template's
// tree in its place; the reusing node's "name", "active", "rect" and "components" then override the
// reused root (a component entry whose type the root already has changes the first such component;
// others are added), "children" are appended, and "overrides" change nodes inside:
//     "overrides": [{"path": "Label", "active": false, "components": [{"type": "Text", "text": "OK"}]}]
// with paths from the reusing node. A template that reuses itself, directly or not, fails, and so does a tree
// more than 100 nodes deep.
//
// Creation builds every node and component first, with the tree inactive, then sets the fields in
// declaration order (so references can point anywhere in the tree), checks that every required
// reference is bound, and only then applies the active flags, so Awake sees bound fields. A missing
// required reference, an unknown component type or field, or a value of the wrong shape fails the
// whole creation with one error line naming the template, node, component and field; the partial
// tree is destroyed.
class UiTemplate {
public:
    // nullptr, with the reason logged, when the text is not a JSON object.
    static std::shared_ptr<const UiTemplate> Parse(std::string key, std::string_view text);

    const std::string& Key() const { return key_; }
    const nlohmann::json& Root() const { return root_; }

    // The new tree's root, under `parent` (nullptr: a new root object of the current GameLoop's
    // scene), last among its siblings; nullptr when creation fails.
    SceneObject* Instantiate(SceneObject* parent) const;
    // The new tree's root component of type T; nullptr when creation fails or the root has no T
    // (logged, and the tree destroyed).
    template <class T>
    T* Instantiate(SceneObject* parent) const {
        SceneObject* root = Instantiate(parent);
        return root ? TemplateRef::ComponentOfRoot<T>(*root) : nullptr;
    }

private:
    UiTemplate(std::string key, nlohmann::json root) : key_(std::move(key)), root_(std::move(root)) {}

    std::string key_;
    nlohmann::json root_;
};

// The UI templates of the content, by key: "ShopPopup" is <folder>/ShopPopup.prefab, and a path-like
// key "Popup/RandomItemDetail" is <folder>/Popup/RandomItemDetail.prefab. Read templates are kept.
// Main thread only.
class UiTemplates {
public:
    static constexpr std::string_view kExtension = ".prefab";

    // nullptr, with the reason logged, for a key that would leave the folder, a missing file or one
    // that is not a JSON object.
    static std::shared_ptr<const UiTemplate> Find(std::string_view key);
    // ui/ of the installed settings' content root unless set; forgets the templates read so far.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path Folder();
    // The key of every template file under the folder, in path order.
    static std::vector<std::string> AllKeys();
};

}  // namespace platform
