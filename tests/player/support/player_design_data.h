#pragma once

#include <filesystem>

#include "data/support/design_content.h"
#include "platform/scene/game_loop.h"
#include "player/support/player_fixture.h"

// The design data the fixture player refers to (tests/player/fixture/design), loaded into the design
// data store the way start-up loads it, once per test program. Tables the fixture does not give
// are loaded empty.
class PlayerDesignData {
public:
    static bool Load() {
        static const bool loaded = Instance().LoadOnce();
        return loaded;
    }

private:
    static PlayerDesignData& Instance() {
        static PlayerDesignData data;
        return data;
    }

    bool LoadOnce() {
        content_.WriteEmptyDataSets();
        const auto design = std::filesystem::path(PlayerFixture::Folder()) / "design";
        std::filesystem::copy(design, content_.Root(), std::filesystem::copy_options::recursive |
                                                           std::filesystem::copy_options::overwrite_existing);
        return content_.LoadStore(loop_);
    }

    platform::GameLoop loop_;
    DesignContent content_;
};
