#pragma once

#include <cstdint>
#include <string_view>

#include "platform/docdb/document_path.h"
#include "platform/docdb/value.h"

namespace platform {

// A stored document as a read returns it.
struct Document {
    DocumentPath path;
    Fields fields;
    // The store's commit sequence of the write that last changed this document: larger means newer.
    // Transactions use it to detect a document that changed after it was read.
    int64_t version = 0;

    const std::string& Id() const { return path.Id(); }
    // The field at a dotted path ("Stats.Level" reads the "Level" entry of the map field "Stats");
    // null when absent. The pointer is valid while the document is alive and unchanged.
    const Value* Find(std::string_view fieldPath) const;

    friend bool operator==(const Document&, const Document&) = default;
};

}  // namespace platform
