#pragma once

#include <filesystem>

#include "platform/settings/game_settings.h"
#include "support/temporary_folder.h"
#include "support/test_settings.h"
#include "ui/device/user_config.h"

// A test of the whole lobby starts as a fresh run of the game would, whatever ran before it in the same
// program: the shipped content as the content root (loading the design tables installs the loader's
// own folder for the rest of the program, and that folder holds neither the lobby's templates nor the
// texts), an empty preference folder, and no options cached from an earlier test. Put it first among
// a fixture's bases so that everything the other bases load comes from the shipped content.
class ShippedContentRoot {
protected:
    ShippedContentRoot() { UserConfig::ResetCache(); }
    ~ShippedContentRoot() { UserConfig::ResetCache(); }

private:
    test_support::TemporaryFolder freshHome_;
    test_support::ScopedSettings shippedContent_{[this](platform::GameSettings& settings) {
        settings.contentRoot = std::filesystem::path(QARVO_SOURCE_DIR) / "content";
        settings.userDataFolder = freshHome_.Path();
    }};
};
