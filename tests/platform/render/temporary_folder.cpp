/*
 * Makes a randomly named folder for a test's files and deletes it at the end.
 */
#include "temporary_folder.h"

#include <fstream>
#include <random>
#include <string>

namespace platform {

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    // Two random numbers make it unlikely that test programs running side by side share a folder.
    path_ = std::filesystem::temp_directory_path() / ("qarvo_render_" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(path_, error);
}

std::filesystem::path TemporaryFolder::Write(std::string_view name, std::string_view text) const {
    const std::filesystem::path file = path_ / std::string(name);
    // The unnamed stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

}  // namespace platform
