/*
 * Tracks one document's latest state and posts it to the main thread when it differs from the
 * state last posted. Read returns a list of zero or one document, the form that Reset takes.
 */
#include "platform/docdb/document_listener_target.h"

#include <utility>

#include "platform/async/main_thread.h"

namespace platform::detail {

DocumentListenerTarget::DocumentListenerTarget(DocumentPath path, DocumentSnapshotCallback onSnapshot)
    : path_(std::move(path)), onSnapshot_(std::make_shared<const DocumentSnapshotCallback>(std::move(onSnapshot))) {}

QueryRead DocumentListenerTarget::Read(DocumentStore& store) const {
    DocumentRead read = store.Get(path_);
    QueryRead result{{}, read.sequence};
    if (read.document) result.documents.push_back(std::move(*read.document));
    return result;
}

void DocumentListenerTarget::Reset(std::vector<Document> documents) {
    current_.reset();
    if (!documents.empty()) current_ = std::move(documents.front());
}

void DocumentListenerTarget::Apply(const DocumentChange& change) {
    if (change.path == path_) current_ = change.document;
}

void DocumentListenerTarget::PostIfChanged(const std::shared_ptr<ListenerControl>& control) {
    // posted_ is empty before the first post, so a document that does not exist is still reported
    // once.
    if (posted_ && *posted_ == current_) return;
    posted_ = current_;
    MainThread::Post([control, callback = onSnapshot_, snapshot = current_] {
        // Checked when the task runs, so a listener stopped after the post gets no call.
        if (control->active) (*callback)(snapshot);
    });
}

}  // namespace platform::detail
