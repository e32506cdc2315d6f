/*
 * Works out in memory what a commit would change, without writing to the store. Preconditions are
 * checked first, then each write is applied to a state that later writes of the same commit see.
 * The resulting changes are handed over at the end, so an exception on the way leaves nothing half
 * done.
 */
#include "platform/docdb/commit_plan.h"

#include <algorithm>
#include <map>

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/field_path.h"

namespace platform {
namespace {

// Goes down through arrays and maps, so a placeholder nested at any depth gets the same commit
// time.
Value Resolved(Value value, Timestamp commitTime) {
    switch (value.Type()) {
        case ValueType::ServerTimestamp: return commitTime;
        case ValueType::Array:
            for (auto& element : value.AsArray()) element = Resolved(std::move(element), commitTime);
            return value;
        case ValueType::Map:
            for (auto& [key, element] : value.AsMap()) element = Resolved(std::move(element), commitTime);
            return value;
        default: return value;
    }
}

Fields Applied(const Write& write, const std::optional<Document>& current, Timestamp commitTime) {
    Fields fields;
    // Set starts from no fields and drops the old ones. Merge and Update start from the current
    // fields, and a Merge on an absent document starts empty and so creates it.
    if (write.kind != WriteKind::Set && current) fields = current->fields;
    for (const auto& [name, value] : write.fields) {
        Value resolved = Resolved(value, commitTime);
        if (write.kind == WriteKind::Update) {
            SetField(fields, name, std::move(resolved));
        } else {
            // Merge works on whole top-level fields: merging a = {x: 1} into a = {y: 2} leaves a =
            // {x: 1}.
            fields.insert_or_assign(name, std::move(resolved));
        }
    }
    return fields;
}

// The states a commit works on, each loaded once, and the order documents were first written in.
class CommitState {
public:
    explicit CommitState(const DocumentLoader& load) : load_(load) {}

    // The returned reference stays valid while other documents are added, because std::map does
    // not move its elements. An absent document is remembered too, so it is not loaded again.
    std::optional<Document>& Current(const DocumentPath& path) {
        auto found = states_.find(path);
        if (found == states_.end()) found = states_.emplace(path, load_(path)).first;
        return found->second;
    }

    // For a write that does not depend on the current state: nothing is loaded.
    std::optional<Document>& Replaced(const DocumentPath& path) {
        return states_.try_emplace(path, std::nullopt).first->second;
    }

    void MarkWritten(const DocumentPath& path) {
        if (std::find(written_.begin(), written_.end(), path) == written_.end()) written_.push_back(path);
    }

    // Moves the documents out of the states, so it must be the last call on this object.
    std::vector<DocumentChange> Changes() {
        std::vector<DocumentChange> changes;
        for (const auto& path : written_) changes.push_back(DocumentChange{path, std::move(states_.at(path))});
        return changes;
    }

private:
    const DocumentLoader& load_;
    std::map<DocumentPath, std::optional<Document>> states_;
    std::vector<DocumentPath> written_;
};

void CheckPrecondition(const Precondition& precondition, const std::optional<Document>& current) {
    // An absent document counts as version 0, so a precondition with version 0 holds when there is
    // no document.
    const int64_t version = current ? current->version : 0;
    if (version != precondition.version) {
        throw DocDbError(DocDbErrorCode::Aborted,
                         "document " + precondition.path.ToString() + " changed after the transaction read it");
    }
}

}  // namespace

std::vector<DocumentChange> PlanCommit(const CommitRequest& request, const DocumentLoader& load, int64_t sequence,
                                       Timestamp commitTime) {
    CommitState state(load);
    // All checks come before the first write, so they compare against loaded states and not
    // against what this commit changes.
    for (const auto& precondition : request.preconditions) CheckPrecondition(precondition, state.Current(precondition.path));
    for (const auto& write : request.writes) {
        const bool replaces = write.kind == WriteKind::Set || write.kind == WriteKind::Delete;
        auto& current = replaces ? state.Replaced(write.path) : state.Current(write.path);
        if (write.kind == WriteKind::Delete) {
            // The empty state stays in the map: an Update of the same path later in this commit
            // fails with NotFound, and a Merge starts from nothing.
            current.reset();
        } else if (write.kind == WriteKind::Update && !current) {
            throw DocDbError(DocDbErrorCode::NotFound, "no document to update at " + write.path.ToString());
        } else {
            current = Document{write.path, Applied(write, current, commitTime), sequence};
        }
        state.MarkWritten(write.path);
    }
    return state.Changes();
}

}  // namespace platform
