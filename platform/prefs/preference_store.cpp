/*
 * Holds the preferences in memory as a sorted map and writes the whole map to its file on each
 * change. Loading happens once, in the constructor; later reads are answered from the map alone.
 * Public calls on the values take the mutex, and the changing ones keep it through the write, so
 * writes reach the file in the order of the changes. A failed write leaves the change in memory
 * and sets unsaved_, which makes a later Save or SetString write again.
 */
#include "platform/prefs/preference_store.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/prefs/atomic_file.h"
#include "platform/settings/settings_bound.h"

namespace platform {

// Load takes no lock, as no other thread can reach the object during construction.
PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

PreferenceStore& PreferenceStore::Shared() {
    static SettingsBound<PreferenceStore> store(
        [](const GameSettings& settings) { return std::make_shared<PreferenceStore>(settings.PreferencesFile()); });
    return *store.Get();
}

std::string PreferenceStore::GetString(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    // The game stores some values back at every start (the language in force); the file already holds them
    // then, and writing it again would wait for the disk before the first frame.
    const auto found = values_.find(key);
    // After a failed write even an unchanged value goes on to the write, since the file may lack
    // it.
    if (found != values_.end() && found->second == value && !unsaved_) return;
    values_.insert_or_assign(std::string(key), std::string(value));
    WriteLocked();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    WriteLocked();
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    WriteLocked();
}

bool PreferenceStore::Save() {
    std::lock_guard lock(mutex_);
    // With nothing unsaved this answers true without touching the disk.
    return !unsaved_ || WriteLocked();
}

bool PreferenceStore::WriteLocked() {
    try {
        // The map already holds the change, so one successful write also brings over the changes
        // of earlier failed ones.
        WriteFileAtomically(file_, nlohmann::json(values_).dump(2));
        unsaved_ = false;
        return true;
    } catch (const std::exception& error) {
        unsaved_ = true;
        Log::Error(std::string("Preferences could not be written to ") + file_.string() + ": " + error.what());
        return false;
    }
}

void PreferenceStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    std::ifstream stream(file_, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit without the end-of-file bit and ends here. An empty file
    // passes, but parsing its empty text throws, so it is kept aside too.
    if (!stream.good() && !stream.eof()) return KeepCorruptFileAside("it cannot be read");
    try {
        const auto document = nlohmann::json::parse(text);
        if (!document.is_object()) return KeepCorruptFileAside("it is not a JSON object");
        for (const auto& [key, value] : document.items()) {
            // One value of another type rejects the whole file: with {"a": "1", "b": 2}, "a" is
            // already in the map when "b" fails, which is why KeepCorruptFileAside clears the map.
            if (!value.is_string()) return KeepCorruptFileAside("the value of \"" + key + "\" is not a text");
            values_.emplace(key, value.get<std::string>());
        }
    } catch (const nlohmann::json::exception& parseError) {
        KeepCorruptFileAside(parseError.what());
    }
}

void PreferenceStore::KeepCorruptFileAside(const std::string& reason) {
    values_.clear();
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    Log::Warning("Preferences file " + file_.string() + " is not usable (" + reason + "); it was kept as " +
                 aside.string() + " and the preferences start empty");
}

}  // namespace platform
