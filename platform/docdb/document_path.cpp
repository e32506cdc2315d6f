/*
 * Builds and checks the slash-separated paths that name collections and documents. Both public
 * constructors run the same check and differ only in the segment count they accept. Parsing,
 * stepping down to a child and stepping up to a parent all go through those constructors, so each
 * result is checked again.
 */
#include "platform/docdb/document_path.h"

#include <utility>

#include "platform/docdb/docdb_error.h"

namespace platform {
namespace {

std::string Join(const std::vector<std::string>& segments) {
    std::string joined;
    for (const auto& segment : segments) {
        if (!joined.empty()) joined += '/';
        joined += segment;
    }
    return joined;
}

// Emptiness is tested first, then each segment, and the count last, so a path with several faults
// reports the earliest of these.
void CheckSegments(const std::vector<std::string>& segments, bool isDocument) {
    const char* kind = isDocument ? "document" : "collection";
    if (segments.empty()) {
        throw DocDbError(DocDbErrorCode::InvalidArgument, std::string("a ") + kind + " path needs at least one segment");
    }
    for (const auto& segment : segments) {
        if (segment.empty()) {
            throw DocDbError(DocDbErrorCode::InvalidArgument, "empty segment in path \"" + Join(segments) + "\"");
        }
        // A "/" inside a segment would make {"a/b"} and {"a", "b"} join to the same key.
        if (segment.find('/') != std::string::npos || segment.find('\0') != std::string::npos) {
            throw DocDbError(DocDbErrorCode::InvalidArgument,
                             "path segment \"" + segment + "\" holds \"/\" or a NUL character");
        }
    }
    // "Server/Dev" has 2 segments, so it passes as a document and is refused as a collection.
    const bool even = segments.size() % 2 == 0;
    if (even != isDocument) {
        throw DocDbError(DocDbErrorCode::InvalidArgument,
                         "\"" + Join(segments) + "\" has " + std::to_string(segments.size()) + " segments; a " + kind +
                             " path needs an " + (isDocument ? "even" : "odd") + " count");
    }
}

std::vector<std::string> Split(std::string_view slashSeparated) {
    std::vector<std::string> segments;
    size_t start = 0;
    while (true) {
        const size_t slash = slashSeparated.find('/', start);
        // For the last segment slash is npos; the count is then huge and substr stops at the end
        // of the text. Empty pieces are kept: "a//b" gives "a", "" and "b", which CheckSegments
        // then refuses.
        segments.emplace_back(slashSeparated.substr(start, slash - start));
        if (slash == std::string_view::npos) return segments;
        start = slash + 1;
    }
}

// Takes the segments by value, so the path being extended stays as it was.
std::vector<std::string> Extended(std::vector<std::string> segments, std::string last) {
    segments.push_back(std::move(last));
    return segments;
}

}  // namespace

CollectionPath::CollectionPath(std::vector<std::string> segments) : segments_(std::move(segments)) {
    CheckSegments(segments_, false);
}

CollectionPath CollectionPath::Parse(std::string_view slashSeparated) {
    return CollectionPath(Split(slashSeparated));
}

// The id becomes one segment and is not split, so an id that holds "/" throws.
DocumentPath CollectionPath::Document(std::string id) const {
    return DocumentPath(Extended(segments_, std::move(id)));
}

std::optional<DocumentPath> CollectionPath::Parent() const {
    // Longer collection paths have at least 3 segments, so dropping one leaves a valid even count.
    if (segments_.size() == 1) return std::nullopt;
    return DocumentPath(std::vector<std::string>(segments_.begin(), segments_.end() - 1));
}

std::string CollectionPath::ToString() const { return Join(segments_); }

DocumentPath::DocumentPath(std::vector<std::string> segments) : segments_(std::move(segments)) {
    CheckSegments(segments_, true);
}

DocumentPath DocumentPath::Parse(std::string_view slashSeparated) { return DocumentPath(Split(slashSeparated)); }

CollectionPath DocumentPath::Collection(std::string name) const {
    return CollectionPath(Extended(segments_, std::move(name)));
}

// Needs no empty case: a document path has at least 2 segments, which leaves at least one.
CollectionPath DocumentPath::Parent() const {
    return CollectionPath(std::vector<std::string>(segments_.begin(), segments_.end() - 1));
}

std::string DocumentPath::ToString() const { return Join(segments_); }

}  // namespace platform
