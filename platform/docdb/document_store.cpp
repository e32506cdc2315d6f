/*
 * Supplies the default ordered commit, which hands back the first failure in the result instead of
 * throwing it.
 */
#include "platform/docdb/document_store.h"

namespace platform {

CommitRun DocumentStore::CommitInOrder(const std::vector<CommitRequest>& requests) {
    CommitRun run;
    for (const auto& request : requests) {
        try {
            run.sequences.push_back(Commit(request));
        } catch (...) {
            run.failure = std::current_exception();
            // If the second of three requests fails, one sequence is returned and the third is
            // never tried.
            break;
        }
    }
    return run;
}

}  // namespace platform
