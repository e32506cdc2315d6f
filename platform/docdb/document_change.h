#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/docdb/document.h"

namespace platform {

// One document's state after a commit: none when the commit deleted it.
struct DocumentChange {
    DocumentPath path;
    std::optional<Document> document;

    friend bool operator==(const DocumentChange&, const DocumentChange&) = default;
};

// What a store reports after each commit: the commit's sequence and every document it touched.
// `resync` means changes may have been missed (a server link came back): whoever keeps state from
// earlier reads must read again; `documents` is then empty and `sequence` is the store's latest.
struct StoreChange {
    int64_t sequence = 0;
    std::vector<DocumentChange> documents;
    bool resync = false;
};

using StoreChangeHandler = std::function<void(const StoreChange&)>;

}  // namespace platform
