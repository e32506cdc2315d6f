/*
 * Declares the listener target that follows a single document through reads and commits.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/docdb/docdb_client.h"
#include "platform/docdb/listener_target.h"

namespace platform::detail {

// A listener on one document.
class DocumentListenerTarget final : public ListenerTarget {
public:
    DocumentListenerTarget(DocumentPath path, DocumentSnapshotCallback onSnapshot);

    QueryRead Read(DocumentStore& store) const override;
    void Reset(std::vector<Document> documents) override;
    void Apply(const DocumentChange& change) override;
    void PostIfChanged(const std::shared_ptr<ListenerControl>& control) override;

private:
    DocumentPath path_;
    // Shared with posted tasks, so the callback outlives this object until they have run.
    std::shared_ptr<const DocumentSnapshotCallback> onSnapshot_;
    std::optional<Document> current_;
    // The outer optional tells whether anything was posted; the inner one is none when an absent
    // document was.
    std::optional<std::optional<Document>> posted_;
};

}  // namespace platform::detail
