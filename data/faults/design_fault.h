#pragma once

#include <string>
#include <string_view>

#include "data/keys/key_text.h"

// The guard for design data that turns out missing or unusable while the game runs. The caller keeps the safe
// value it falls back to; the guard makes the fault visible: one warning per table and key for the whole run,
// "<table>, record <key>: <problem>", so a lookup made every frame does not flood the log.
namespace DesignFault {

// Logs the fault unless this table and key were reported before. Safe to call from any thread.
void Report(std::string_view table, std::string_view key, std::string_view problem);

// Reports the fault and hands back `fallback`, for `return DesignFault::Skip(...)` at a guard.
template <class T>
T Skip(std::string_view table, std::string_view key, std::string_view problem, T fallback) {
    Report(table, key, problem);
    return fallback;
}

// `record` as found. A record that is not there under a key that names one is reported as missing; an empty
// key names no record, so finding nothing under it is no fault.
template <class TRecord, class TKey>
TRecord* Found(TRecord* record, std::string_view table, const TKey& key) {
    if (record != nullptr) return record;
    const std::string text = KeyText(key);
    if (!text.empty()) Report(table, text, "no such record");
    return nullptr;
}

}  // namespace DesignFault
