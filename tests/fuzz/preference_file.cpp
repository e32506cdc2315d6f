// The preference store's file, opened as start-up opens it. A file that is not a store must be kept aside and
// the store must start empty; one that is must hand back its texts.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/preference_store.h"
#include "support/fuzz_input.h"

namespace {

// A folder of the run's own, removed when the run ends.
struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qarvo-fuzz-prefs-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

const std::filesystem::path& Folder() {
    static const TemporaryFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = Folder() / "prefs.json";
    const auto bytes = fuzz::Bytes(data, size);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    fuzz::ExpectCleanRead([&] {
        platform::PreferenceStore store(file);
        store.GetString("Editor:Language");
        store.HasKey("User:AuthId");
    });
    std::filesystem::remove(file);
    std::filesystem::path aside = file;
    std::filesystem::remove(aside += ".corrupt");
    return 0;
}
