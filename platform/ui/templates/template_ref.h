#pragma once

#include <memory>

#include "platform/scene/scene_object.h"

namespace platform {

class UiTemplate;

// A template field that holds another template, to create from later (a list's cell, an item row).
// Copying it shares the parsed template.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::shared_ptr<const UiTemplate> uiTemplate) : template_(std::move(uiTemplate)) {}

    bool IsSet() const { return template_ != nullptr; }
    explicit operator bool() const { return IsSet(); }
    const UiTemplate* Get() const { return template_.get(); }

    // A new instance under `parent` (nullptr: a new root object); nullptr when unset or when the
    // creation fails (logged).
    SceneObject* Instantiate(SceneObject* parent) const;
    // Its root's T component; nullptr (logged, and the instance destroyed) when it has none.
    template <class T>
    T* Instantiate(SceneObject* parent) const {
        SceneObject* root = Instantiate(parent);
        return root ? ComponentOfRoot<T>(*root) : nullptr;
    }

    template <class T>
    static T* ComponentOfRoot(SceneObject& root) {
        if (T* component = root.GetComponent<T>()) return component;
        ReportMissingComponent(root);
        return nullptr;
    }

private:
    static void ReportMissingComponent(SceneObject& root);

    std::shared_ptr<const UiTemplate> template_;
};

}  // namespace platform
