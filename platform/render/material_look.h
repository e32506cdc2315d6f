#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/bitmap.h"
#include "platform/render/color.h"

namespace platform {

// What a material does to a sprite here: drawing has no shaders, so each look is a per-pixel recolouring
// done once per sprite picture and cached by the drawing target. Alpha is always kept.
//   Grayscale: every pixel becomes its luminance.
//   Overlay:   every pixel moves towards the overlay colour by the overlay's alpha (a rank's sheen).
struct MaterialLook {
    enum class Kind { Grayscale, Overlay };

    std::string name;
    Kind kind = Kind::Grayscale;
    Color overlay = Color::White();
    // Counted up by MaterialLooks::Register each time it changes a registered look in place, so that
    // pictures recoloured by the earlier contents are not taken for pictures of the new ones.
    uint64_t revision = 0;

    // A material file's text: {"look": "grayscale"} or {"look": "overlay", "color": "#RRGGBBAA"}.
    // None, with the reason logged, when it is neither.
    static std::optional<MaterialLook> Parse(std::string name, std::string_view text);

    // A recoloured copy.
    std::shared_ptr<Bitmap> Apply(const Bitmap& source) const;
};

// The looks known by name: the built-in ones ("UI_Grayscale", "UI_Character_Rank3",
// "UI_Character_Rank6", "UI_Shader_Overtex_Star") and those registered from material files.
// Looks are never removed, so a pointer handed out stays valid. Main thread only.
class MaterialLooks {
public:
    static constexpr std::string_view kGrayscale = "UI_Grayscale";

    // nullptr for an unknown name (and for the empty name, the default look).
    static const MaterialLook* Find(std::string_view name);
    // Replaces the look of the same name in place (a look of the same contents is left as it is).
    static const MaterialLook& Register(MaterialLook look);
};

}  // namespace platform
