/*
 * Makes UI nodes and translates between scene objects and slash-separated paths. FindNode takes a
 * path apart from the front and goes down one child per name until the path is used up or a name
 * has no match; NodePath climbs the parents to build such a path again.
 */
#include "platform/ui/ui_node.h"

#include <vector>

#include "platform/scene/game_loop.h"

namespace platform {
namespace {

// Cuts the first name off and shortens the caller's `path` in place: "a/b/c" gives "a" and leaves
// "b/c". The last name leaves an empty path, which ends the loop in FindNode.
std::string_view NextName(std::string_view& path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return name;
}

SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
    for (SceneObject* child : parent.Children()) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

}  // namespace

RectTransform& CreateUiNode(std::string name, SceneObject* parent) {
    SceneObject& object = parent ? parent->CreateChild(std::move(name)) : SceneObject::Create(std::move(name));
    return object.AddComponent<RectTransform>();
}

SceneObject* FindNode(SceneObject& root, std::string_view path) {
    SceneObject* node = &root;
    while (node && !path.empty()) node = ChildNamed(*node, NextName(path));
    return node;
}

SceneObject* FindNodeInScene(std::string_view path) {
    if (!GameLoop::Exists() || path.empty()) return nullptr;
    const std::string_view rootName = NextName(path);
    const auto roots = GameLoop::Current().GetSceneManager().RootObjects();
    SceneObject* fallback = nullptr;
    for (SceneObject* root : roots) {
        if (root->Name() != rootName) continue;
        SceneObject* found = FindNode(*root, path);
        if (found && found->ActiveInHierarchy()) return found;
        // An inactive match waits here, since a later root of the same name may still have an
        // active one.
        if (found && !fallback) fallback = found;
    }
    return fallback;
}

std::string NodePath(const SceneObject& node) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* at = &node; at; at = at->Parent()) chain.push_back(at);
    std::string path;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        if (!path.empty()) path += '/';
        path += (*at)->Name();
    }
    return path;
}

}  // namespace platform
