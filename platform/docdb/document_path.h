#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DocumentPath;

// A collection: an odd number of segments, alternating collection and document ids
// ("Server", "Dev", "Account", "123", "Money"). Every segment is non-empty and holds no "/" and no
// NUL character; a bad path is refused with DocDbError(InvalidArgument) when it is built, so nothing
// malformed ever reaches a store.
class CollectionPath {
public:
    explicit CollectionPath(std::vector<std::string> segments);
    // "Server/Dev/Auth" -> {"Server", "Dev", "Auth"}.
    static CollectionPath Parse(std::string_view slashSeparated);

    DocumentPath Document(std::string id) const;
    // The document this collection hangs under; none for a root collection.
    std::optional<DocumentPath> Parent() const;
    const std::string& Id() const { return segments_.back(); }
    const std::vector<std::string>& Segments() const { return segments_; }
    // The segments joined by "/": the collection key the stores use.
    std::string ToString() const;

    friend bool operator==(const CollectionPath&, const CollectionPath&) = default;
    friend auto operator<=>(const CollectionPath&, const CollectionPath&) = default;

private:
    std::vector<std::string> segments_;
};

// A document: an even, non-zero number of segments; the last one is the document id.
class DocumentPath {
public:
    explicit DocumentPath(std::vector<std::string> segments);
    // "Server/Dev" -> {"Server", "Dev"}.
    static DocumentPath Parse(std::string_view slashSeparated);

    CollectionPath Collection(std::string name) const;
    CollectionPath Parent() const;
    const std::string& Id() const { return segments_.back(); }
    const std::vector<std::string>& Segments() const { return segments_; }
    std::string ToString() const;

    friend bool operator==(const DocumentPath&, const DocumentPath&) = default;
    friend auto operator<=>(const DocumentPath&, const DocumentPath&) = default;

private:
    std::vector<std::string> segments_;
};

}  // namespace platform
