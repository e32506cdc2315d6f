#pragma once

#include <string>

#include "foundation/asset/asset_manager.h"
#include "foundation/short_type_name.h"
#include "foundation/table_reader/resource_load_failed_exception.h"
#include "foundation/table_reader/static_info_reader.h"
#include "platform/assets/text_assets.h"

// Base of the readers that turn a design table's text into T. The table of record type Type is the
// text asset of label "excel" named after Type's short name.
template <class T, class Type>
class TextReader : public IStaticInfoReader<T> {
public:
    // The table's text from the asset cache, read on the calling thread.
    // Throws ResourceLoadFailedException when the cache does not hold it.
    static std::string ReadContents() {
        const std::string key = ShortTypeName<Type>();
        auto asset = QARVO::Asset::AssetManager::Load<platform::TextAsset>(QARVO::Asset::LabelType::excel, key);
        if (!asset) throw ResourceLoadFailedException("excel/" + key);
        return asset->Text();
    }
};
