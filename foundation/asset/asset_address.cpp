/*
 * Builds an asset's address from its label, key and extension; both public functions go through
 * AddressOf and differ only in which case of the extension they pick.
 */
#include "foundation/asset/asset_address.h"

#include "platform/format/format.h"

namespace QARVO::Asset {
namespace {

// The extension of a label's addresses, lower and upper case; none for labels addressed by the key.
struct AddressExtension {
    std::string_view lower;
    std::string_view upper;
};

// Empty views mean that the label has no extension, as for font or ui. The views point at string
// literals, so they stay valid after the return.
AddressExtension ExtensionOf(LabelType labelType) {
    switch (labelType) {
        case LabelType::audio:
        case LabelType::character:
        case LabelType::effect:
        case LabelType::monster:
        case LabelType::map:
        case LabelType::mapeffect:
        case LabelType::trigger: return {"prefab", "PREFAB"};
        case LabelType::atlas: return {"spriteatlas", "SPRITEATLAS"};
        case LabelType::data: return {"asset", "ASSET"};
        case LabelType::rawimage: return {"png", "PNG"};
        case LabelType::material: return {"mat", "MAT"};
        default: return {};
    }
}

std::string AddressOf(LabelType labelType, std::string_view key, std::string_view extension) {
    // Without an extension the label is left out too: font with key "Main" gives "Main", while
    // atlas with "Icons" gives "atlas/Icons.spriteatlas" in lower case.
    if (extension.empty()) return std::string(key);
    return platform::Format("{0}/{1}.{2}", platform::EnumName(labelType), key, extension);
}

}  // namespace

std::string GetAssetKey(LabelType labelType, std::string_view key) {
    return AddressOf(labelType, key, ExtensionOf(labelType).lower);
}

std::string GetAssetUpperKey(LabelType labelType, std::string_view key) {
    return AddressOf(labelType, key, ExtensionOf(labelType).upper);
}

}  // namespace QARVO::Asset
