#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The languages the Settings panel of the lobby template offers: one per language button that the
// panel binds to an object that is there and not hidden.
struct OfferedLanguages {
    std::vector<std::string> Names;
    // Why the template could not be read; empty when it was.
    std::string Fault;

    static OfferedLanguages Read(const std::filesystem::path& lobbyTemplate);
};
