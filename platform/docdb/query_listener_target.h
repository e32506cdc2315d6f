#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/docdb/docdb_client.h"
#include "platform/docdb/listener_target.h"

namespace platform::detail {

// A listener on a query's result. It keeps every matching document, not only those within the
// limit, so that a document leaving the first places lets the next one in without a new read.
class QueryListenerTarget final : public ListenerTarget {
public:
    QueryListenerTarget(Query query, QuerySnapshotCallback onSnapshot);

    QueryRead Read(DocumentStore& store) const override;
    void Reset(std::vector<Document> documents) override;
    void Apply(const DocumentChange& change) override;
    void PostIfChanged(const std::shared_ptr<ListenerControl>& control) override;

private:
    Query query_;
    std::shared_ptr<const QuerySnapshotCallback> onSnapshot_;
    std::map<DocumentPath, Document> matching_;
    std::optional<std::vector<Document>> posted_;
};

}  // namespace platform::detail
