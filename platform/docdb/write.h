#pragma once

#include <cstdint>
#include <vector>

#include "platform/docdb/document_path.h"
#include "platform/docdb/value.h"

namespace platform {

enum class WriteKind {
    Set,     // the document becomes exactly these fields; fields not given are removed
    Merge,   // the given top-level fields replace the stored ones; other stored fields stay
    Update,  // dotted field paths replace what they name; fails with NotFound when the document is absent
    Delete,  // the document is removed (a no-op when absent); fields are unused
};

// One queued write. Fields are held by value: a write keeps what it was given when it was made.
struct Write {
    WriteKind kind;
    DocumentPath path;
    Fields fields;

    friend bool operator==(const Write&, const Write&) = default;
};

// Tag that turns a set into a merge: `Set(path, fields, Merge{})`.
struct Merge {};

// Refuses a write the stores must never see: an empty field name, or for Update an invalid dotted
// path. Throws DocDbError(InvalidArgument).
void ValidateWrite(const Write& write);

// A transaction's claim about a document it read: the commit goes ahead only if the document still
// has this version (0: it must still be absent).
struct Precondition {
    DocumentPath path;
    int64_t version = 0;

    friend bool operator==(const Precondition&, const Precondition&) = default;
};

// Everything one commit applies, all or nothing: the preconditions are checked first, then the writes
// are applied in order, so a later write of the same document wins.
struct CommitRequest {
    std::vector<Write> writes;
    std::vector<Precondition> preconditions;
};

}  // namespace platform
