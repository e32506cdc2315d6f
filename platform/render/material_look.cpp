/*
 * Recolours pictures pixel by pixel and keeps the named looks in one process-wide list. Parse
 * turns a material's text into a look, and Register adds it to the list or overwrites the one of
 * that name. Find then gives out a pointer into the list, and Apply on that look makes the
 * recoloured copy.
 */
#include "platform/render/material_look.h"

#include <nlohmann/json.hpp>

#include <deque>

#include "platform/core/log.h"

namespace platform {
namespace {

// A deque leaves its elements where they are when one is added at the end; a vector could move
// them and break pointers from Find.
std::deque<MaterialLook>& Looks() {
    static std::deque<MaterialLook> looks{
        {std::string(MaterialLooks::kGrayscale), MaterialLook::Kind::Grayscale, Color::White()},
        {"UI_Character_Rank3", MaterialLook::Kind::Overlay, {1.0f, 0.79f, 0.3f, 0.3f}},
        {"UI_Character_Rank6", MaterialLook::Kind::Overlay, {0.83f, 0.42f, 1.0f, 0.35f}},
        {"UI_Shader_Overtex_Star", MaterialLook::Kind::Overlay, {1.0f, 0.95f, 0.66f, 0.45f}},
    };
    return looks;
}

Color Recolour(const MaterialLook& look, Color pixel) {
    if (look.kind == MaterialLook::Kind::Grayscale) {
        const float luminance = 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b;
        return {luminance, luminance, luminance, pixel.a};
    }
    // A red of 0.2 under an overlay red of 1.0 with alpha 0.3 becomes 0.2 + 0.8 * 0.3 = 0.44.
    const float t = look.overlay.a;
    return {pixel.r + (look.overlay.r - pixel.r) * t, pixel.g + (look.overlay.g - pixel.g) * t,
            pixel.b + (look.overlay.b - pixel.b) * t, pixel.a};
}

}  // namespace

std::optional<MaterialLook> MaterialLook::Parse(std::string name, std::string_view text) {
    // Malformed text, a missing member and the throws below all end in the one handler. The name
    // is moved only on success, so the message can still use it.
    try {
        const auto document = nlohmann::json::parse(text);
        const auto kind = document.at("look").get<std::string>();
        if (kind == "grayscale") return MaterialLook{std::move(name), Kind::Grayscale, Color::White()};
        if (kind == "overlay") {
            const auto colour = Color::FromHex(document.at("color").get<std::string>());
            if (!colour) throw std::runtime_error("its colour is not #RRGGBB or #RRGGBBAA");
            return MaterialLook{std::move(name), Kind::Overlay, *colour};
        }
        throw std::runtime_error("its look \"" + kind + "\" is neither grayscale nor overlay");
    } catch (const std::exception& error) {
        Log::Error("Material \"" + name + "\" cannot be used: " + error.what());
        return std::nullopt;
    }
}

std::shared_ptr<Bitmap> MaterialLook::Apply(const Bitmap& source) const {
    auto copy = source.Copy();
    if (!copy) return nullptr;
    for (int y = 0; y < copy->Height(); ++y) {
        for (int x = 0; x < copy->Width(); ++x) copy->SetPixel(x, y, Recolour(*this, copy->PixelAt(x, y)));
    }
    return copy;
}

const MaterialLook* MaterialLooks::Find(std::string_view name) {
    for (const auto& look : Looks()) {
        if (look.name == name) return &look;
    }
    return nullptr;
}

const MaterialLook& MaterialLooks::Register(MaterialLook look) {
    for (auto& known : Looks()) {
        if (known.name != look.name) continue;
        if (known.kind != look.kind || known.overlay != look.overlay) {
            // Read before the assignment overwrites the known look, so the count goes on whatever
            // revision the caller passed.
            look.revision = known.revision + 1;
            known = std::move(look);
        }
        return known;
    }
    look.revision = 0;
    return Looks().emplace_back(std::move(look));
}

}  // namespace platform
