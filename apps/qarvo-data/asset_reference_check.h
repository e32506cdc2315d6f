#pragma once

#include <string>
#include <vector>

class StaticInfo;

// Every picture, template and sound that the design data and the UI templates name must be in the
// content: sprites by the catalogue's naming rules, portraits as raw images, templates and sounds as
// files of their label. Run once the design data and the asset service have loaded; each fault names
// the table or data set, the key and the missing asset.
class AssetReferenceCheck {
public:
    static std::vector<std::string> Run(const StaticInfo& store);
};
