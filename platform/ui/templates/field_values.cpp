/*
 * Reads the template values that need more than a JSON type check: colours, vectors, and assets
 * named by a string. JSON of the wrong shape throws, while a well-formed name that finds no asset
 * is logged with the field's location and gives null.
 */
#include "platform/ui/templates/field_values.h"

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/render/sprite_library.h"

namespace platform {
namespace {

// The name a sprite, font or look is written as; none for null.
std::optional<std::string> NameOrNull(const nlohmann::json& value, const char* expected) {
    // Null is a valid choice, not an error, so the callers return null for it without logging.
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) throw TemplateError(std::string("expected ") + expected + " or null");
    return value.get<std::string>();
}

}  // namespace

Color FieldValue<Color>::Read(const nlohmann::json& value, const BindingContext&) {
    // A value that is no string and a string that FromHex rejects both end at the throw below.
    if (value.is_string()) {
        if (const auto color = Color::FromHex(value.get<std::string>())) return *color;
    }
    throw TemplateError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

Vector2 FieldValue<Vector2>::Read(const nlohmann::json& value, const BindingContext&) {
    // The size is tested before the elements, because indexing a const JSON array past its end is
    // undefined. Whole numbers pass too: [3, 4.5] gives x = 3 and y = 4.5, while [3] and [3, null]
    // throw.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        throw TemplateError("expected two numbers [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

std::shared_ptr<const SpriteFrame> FieldValue<std::shared_ptr<const SpriteFrame>>::Read(const nlohmann::json& value,
                                                                                       const BindingContext& context) {
    const auto name = NameOrNull(value, "a sprite \"atlas/sprite\"");
    if (!name) return nullptr;
    auto sprite = SpriteLibrary::Find(*name);
    // A missing sprite does not throw, so the binding goes on with the remaining fields.
    if (!sprite) Log::Error(context.Location() + ": no sprite \"" + *name + "\"; the image shows without it");
    return sprite;
}

std::shared_ptr<Font> FieldValue<std::shared_ptr<Font>>::Read(const nlohmann::json& value, const BindingContext& context) {
    const auto name = NameOrNull(value, "a font resource path");
    if (!name) return nullptr;
    auto font = Resources::Shared().Load<Font>(*name);
    if (!font) Log::Error(context.Location() + ": no font \"" + *name + "\"; the text uses its language's font");
    return font;
}

const MaterialLook* FieldValue<const MaterialLook*>::Read(const nlohmann::json& value, const BindingContext& context) {
    const auto name = NameOrNull(value, "a material name");
    if (!name) return nullptr;
    const MaterialLook* look = MaterialLooks::Find(*name);
    if (!look) Log::Error(context.Location() + ": no material \"" + *name + "\"; the image shows as it is");
    return look;
}

}  // namespace platform
