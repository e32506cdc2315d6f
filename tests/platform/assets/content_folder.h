/*
 * Creates a uniquely named temporary folder, writes files into it along with any parent folders
 * they need, and deletes the whole tree on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A content folder of the test's own, removed afterwards.
class ContentFolder {
public:
    ContentFolder() {
        std::string folder = (std::filesystem::temp_directory_path() / "qarvo-assets-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs this writable string.
        root_ = ::mkdtemp(folder.data());
    }
    ~ContentFolder() { std::filesystem::remove_all(root_); }
    // A copy would share the folder, and the first one destroyed would delete it under the other.
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};
