// Sprite atlas manifests, read beside the shipped atlas pictures. The seeds name the small demonstration picture,
// so each run decodes little.
// Seeds: content/atlas/demo.spriteatlas
#include <filesystem>

#include "platform/render/atlas.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = std::filesystem::path(QARVO_SOURCE_DIR) / "content/atlas";
    fuzz::ExpectCleanRead([&] {
        const auto atlas = platform::Atlas::Parse("Fuzz", fuzz::Bytes(data, size), folder);
        if (!atlas) return;
        for (const auto& name : atlas->SpriteNames()) atlas->Find(name);
    });
    return 0;
}
