#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {

// The local key-value preference store: texts under text keys, kept in one JSON file (prefs.json in
// the user's data folder for the shared store).
//
// Every change is written to the file at once, atomically and readable by the owner only
// (WriteFileAtomically), so a value that was set survives a crash or a restart; Save() writes again
// after a write that failed. A file that cannot be read as a store is kept aside as
// "<file>.corrupt" with a warning, and the store starts empty, so nothing of it is lost and start-up
// goes on. Thread-safe.
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file);

    // The store in the installed settings' preferences file, opened on first use after each install.
    static PreferenceStore& Shared();

    const std::filesystem::path& File() const { return file_; }

    // The empty text for a key that does not exist.
    std::string GetString(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the store when a change has not reached the file yet; false when that write fails (logged).
    bool Save();

private:
    void Load();
    void KeepCorruptFileAside(const std::string& reason);
    // With the lock held.
    bool WriteLocked();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> values_;
    bool unsaved_ = false;
};

}  // namespace platform
