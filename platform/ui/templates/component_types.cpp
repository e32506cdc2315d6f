/*
 * Keeps the table that links component classes with their template names and declared fields, for
 * lookup by either. Each lookup and each registration first makes sure the platform's own classes
 * are in, then works on one shared Registry. The Registry owns the entries and its two indexes
 * point into them, so whatever removes an entry has to rebuild both.
 */
#include "platform/ui/templates/component_types.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/particle_emitter.h"
#include "platform/anim/sprite_flipbook.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/vertical_layout_group.h"
#include "platform/ui/virtual_list.h"

namespace platform {
namespace {

// Hashes through string_view so that, together with std::equal_to<>, byName can be searched with a
// string_view without building a std::string for the lookup.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The registered types in registration order, and an index of them by name and by class: the UI and the
// game register hundreds, and a check against each earlier one made start-up quadratic.
struct Registry {
    // Held by pointer so that an entry keeps its address while the vector grows; both indexes and
    // the pointers handed out by Find rely on that.
    std::vector<std::unique_ptr<ComponentType>> types;
    std::unordered_map<std::string, const ComponentType*, NameHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;

    // emplace keeps an entry that is already there, so the name and the class must both be free in
    // the indexes before this is called.
    void Index(const ComponentType& type) {
        byName.emplace(type.name, &type);
        byType.emplace(type.type, &type);
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

void RegisterOwnTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrations, because each one goes through Add, which calls this function
    // again; with the flag still false that would recurse without end.
    registered = true;
    ComponentTypes::Register<RectTransform>("RectTransform");
    ComponentTypes::Register<Canvas>("Canvas");
    ComponentTypes::Register<CanvasGroup>("CanvasGroup");
    ComponentTypes::Register<RectMask>("RectMask");
    ComponentTypes::Register<Image>("Image");
    ComponentTypes::Register<Text>("Text");
    ComponentTypes::Register<Button>("Button");
    ComponentTypes::Register<Toggle>("Toggle");
    ComponentTypes::Register<Slider>("Slider");
    ComponentTypes::Register<InputField>("InputField");
    ComponentTypes::Register<ScrollRect>("ScrollRect");
    ComponentTypes::Register<VirtualList>("VirtualList");
    ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentTypes::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentTypes::Register<LayoutElement>("LayoutElement");
    ComponentTypes::Register<Animator>("Animator");
    ComponentTypes::Register<Camera>("Camera");
    ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
    ComponentTypes::Register<SpriteFlipbook>("SpriteFlipbook");
    ComponentTypes::Register<ParticleEmitter>("ParticleEmitter");
    ComponentTypes::Register<AudioSource>("AudioSource");
}

std::string Demangled(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free has to release it; the returned
    // string copies the text before that happens.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : name;
}

}  // namespace

const FieldBinding* ComponentType::FindField(std::string_view fieldName) const {
    for (const auto& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

void ComponentTypes::Add(ComponentType type) {
    // The platform's classes go in first, so a caller that reuses one of their names or classes
    // replaces that entry, and not the other way round.
    RegisterOwnTypes();
    Registry& registry = TheRegistry();
    if (registry.byName.contains(type.name) || registry.byType.contains(type.type)) {
        Log::Warning("The UI component type \"" + type.name + "\" is registered again");
        // Matches on name or class, so one registration can remove two entries: with A known as
        // "X" and B as "Y", registering A as "Y" drops both.
        const auto same = [&](const auto& known) { return known->name == type.name || known->type == type.type; };
        std::erase_if(registry.types, same);
        // The indexes still point at the erased entries, so they are emptied and refilled from
        // those that remain.
        registry.byName.clear();
        registry.byType.clear();
        for (const auto& known : registry.types) registry.Index(*known);
    }
    registry.types.push_back(std::make_unique<ComponentType>(std::move(type)));
    // Indexed only after the move into the vector, since the indexes need the entry's final
    // address.
    registry.Index(*registry.types.back());
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    RegisterOwnTypes();
    const Registry& registry = TheRegistry();
    const auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentTypes::Find(std::type_index type) {
    RegisterOwnTypes();
    const Registry& registry = TheRegistry();
    const auto found = registry.byType.find(type);
    return found == registry.byType.end() ? nullptr : found->second;
}

std::string ComponentTypes::NameOf(std::type_index type) {
    if (const ComponentType* known = Find(type)) return known->name;
    return Demangled(type.name());
}

}  // namespace platform
