#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/render/atlas.h"

namespace platform {

// Where templates and code find sprites by reference: "atlas/sprite", the sprite of that name in the
// atlas of that name. Atlases not added by code are read on first use from the atlas folder
// (<folder>/<atlas>.spriteatlas and its picture) and kept. Main thread only.
class SpriteLibrary {
public:
    // nullptr when the reference is malformed, the atlas cannot be read or holds no such sprite.
    static std::shared_ptr<const SpriteFrame> Find(std::string_view reference);
    // nullptr when there is no such atlas or it cannot be read (logged).
    static std::shared_ptr<Atlas> FindAtlas(std::string_view atlasName);
    // Replaces an atlas of the same name.
    static void AddAtlas(std::shared_ptr<Atlas> atlas);
    // atlas/ of the installed settings' content root unless set; forgets the atlases read so far.
    static void SetAtlasFolder(std::filesystem::path folder);
    static std::filesystem::path AtlasFolder();
};

}  // namespace platform
