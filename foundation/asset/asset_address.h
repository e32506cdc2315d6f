#pragma once

#include <string>
#include <string_view>

#include "foundation/asset/label_type.h"

namespace QARVO::Asset {

// The address of a key under a label: "{label}/{key}.prefab" for the template labels,
// "atlas/{key}.spriteatlas", "data/{key}.asset", "rawimage/{key}.png", "material/{key}.mat", and the
// key itself for font, ui, excel, scene and any value outside the enumeration. The key goes in as it
// is, slashes and case kept.
std::string GetAssetKey(LabelType labelType, std::string_view key);

// The same address with the extension in upper case, for the one retry of a load that found nothing.
std::string GetAssetUpperKey(LabelType labelType, std::string_view key);

}  // namespace QARVO::Asset
