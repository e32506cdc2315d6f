#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/assets/text_assets.h"

namespace platform {

// Late-bound sprite atlases: when drawing needs the atlas of a sprite's tag it asks here, and the one
// installed handler answers by calling back with the atlas (or not at all when it has none).
// Main thread only.
class AtlasRequests {
public:
    using Callback = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using Handler = std::function<void(std::string_view tag, Callback callback)>;

    // Replaces the handler; an empty one removes it.
    static void SetHandler(Handler handler);
    static bool HasHandler();
    // Passes the request to the handler; without one the request stays unanswered.
    static void Request(std::string_view tag, Callback callback);
};

}  // namespace platform
