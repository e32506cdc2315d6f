/*
 * Keeps the full set of documents matching a query and derives the listener's snapshot from it.
 * Reset replaces the set, Apply folds in one change, and PostIfChanged sorts and cuts a copy, then
 * posts it to the main thread.
 */
#include "platform/docdb/query_listener_target.h"

#include <utility>

#include "platform/async/main_thread.h"
#include "platform/docdb/query_evaluation.h"

namespace platform::detail {

QueryListenerTarget::QueryListenerTarget(Query query, QuerySnapshotCallback onSnapshot)
    : query_(std::move(query)), onSnapshot_(std::make_shared<const QuerySnapshotCallback>(std::move(onSnapshot))) {}

QueryRead QueryListenerTarget::Read(DocumentStore& store) const { return store.RunQuery(query_.WithoutLimit()); }

void QueryListenerTarget::Reset(std::vector<Document> documents) {
    matching_.clear();
    for (auto& document : documents) {
        auto path = document.path;
        matching_.insert_or_assign(std::move(path), std::move(document));
    }
}

void QueryListenerTarget::Apply(const DocumentChange& change) {
    if (change.path.Parent() != query_.Collection()) return;
    if (change.document && MatchesQuery(query_, *change.document)) {
        matching_.insert_or_assign(change.path, *change.document);
    } else {
        // Reached by a deletion and by an update that no longer matches; erasing a path that is
        // not held does nothing.
        matching_.erase(change.path);
    }
}

void QueryListenerTarget::PostIfChanged(const std::shared_ptr<ListenerControl>& control) {
    std::vector<Document> results;
    results.reserve(matching_.size());
    for (const auto& [path, document] : matching_) results.push_back(document);
    SortAndLimit(query_, results);
    // posted_ is empty until the first post, so even an empty first result is delivered.
    if (posted_ && *posted_ == results) return;
    posted_ = results;
    MainThread::Post([control, callback = onSnapshot_, snapshot = std::move(results)] {
        // Tested when the posted job runs, so a listener made inactive in the meantime is not
        // called.
        if (control->active) (*callback)(snapshot);
    });
}

}  // namespace platform::detail
