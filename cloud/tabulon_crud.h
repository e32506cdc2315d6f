#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cloud/commit_pipeline.h"
#include "cloud/db_model_types.h"
#include "cloud/model_from_document.h"
#include "cloud/tabulon_batch.h"
#include "platform/async/task.h"
#include "platform/docdb/docdb_error.h"
#include "player/db/document_write.h"

namespace QARVO::Server {

// Reads, writes and deletes the signed-in player's documents by kind, and builds and commits write
// batches. T is a player document kind filed under the account (see DBModelTypeNames); a document's
// id is its GetMainKey. Every write here overwrites the whole document: stored fields the model
// lacks are removed.
//
// Direct writes (Set, SetList, Del, DelList) commit at once; the builders (AddSetBatch and the
// others) only queue into a batch from GetBatch, which the caller commits with CommitBatch. Every
// commit goes through the client's CommitPipeline, in order: its task completes once the writes are
// in the store, and waits while the pipeline holds them after a failure.
//
// False from a write or a builder is an answer (no model, no batch, or the kind has no collection
// because no account is bound), not a failure. Reads of a kind without a collection fail with
// DocDbError(FailedPrecondition); store failures fail the task unchanged. Main thread only.
//
// Lifetime: tasks and batches it hands out do not refer back to it.
class TabulonCRUD {
public:
    template <class T>
    using Models = std::vector<std::shared_ptr<T>>;

    TabulonCRUD(std::shared_ptr<CommitPipeline> pipeline, std::shared_ptr<const ModelCollections> collections);

    TabulonBatch GetBatch() const;
    // True once the batch is committed; false, with nothing done, for no batch.
    platform::Task<bool> CommitBatch(TabulonBatch* batch) const;

    template <class T>
    std::optional<platform::CollectionPath> GetRef() const {
        const auto found = collections_->find(T::ModelName);
        if (found == collections_->end()) return std::nullopt;
        return found->second;
    }

    // Null when the document does not exist.
    template <class T>
    platform::Task<std::shared_ptr<T>> Get(std::string key) const {
        return ReadOne<T>(pipeline_, GetRef<T>(), std::move(key));
    }
    // Every document of the kind, in the store's order; empty, never null, for none.
    template <class T>
    platform::Task<Models<T>> GetAll() const {
        return ReadAll<T>(pipeline_, GetRef<T>());
    }

    template <class T>
    platform::Task<bool> Set(const std::shared_ptr<T>& model) const {
        auto batch = GetBatch();
        return AddSetBatch(&batch, model) ? CommitBatch(&batch) : platform::Task<bool>::FromResult(false);
    }
    // Every non-null model in one commit; false for no list, no model left or no collection.
    template <class T>
    platform::Task<bool> SetList(const Models<T>* models) const {
        auto batch = GetBatch();
        return AddSetListBatch(&batch, models) ? CommitBatch(&batch) : platform::Task<bool>::FromResult(false);
    }
    template <class T>
    platform::Task<bool> Del(const std::shared_ptr<T>& model) const {
        auto batch = GetBatch();
        return AddDelBatch(&batch, model) ? CommitBatch(&batch) : platform::Task<bool>::FromResult(false);
    }
    template <class T>
    platform::Task<bool> DelList(const Models<T>* models) const {
        auto batch = GetBatch();
        return AddDelListBatch(&batch, models) ? CommitBatch(&batch) : platform::Task<bool>::FromResult(false);
    }

    template <class T>
    bool AddSetBatch(TabulonBatch* batch, const std::shared_ptr<T>& model) const {
        return batch && model && batch->QueueSet(Model::DB::DocumentWrite::Of(*model));
    }
    // Queues every non-null model, or nothing at all.
    template <class T>
    bool AddSetListBatch(TabulonBatch* batch, const Models<T>* models) const {
        return QueueEach(batch, models, [](TabulonBatch& into, const T& model) {
            into.QueueSet(Model::DB::DocumentWrite::Of(model));
        });
    }
    template <class T>
    bool AddDelBatch(TabulonBatch* batch, const std::shared_ptr<T>& model) const {
        return batch && model && batch->QueueDelete(T::ModelName, model->GetMainKey());
    }
    template <class T>
    bool AddDelListBatch(TabulonBatch* batch, const Models<T>* models) const {
        return QueueEach(batch, models, [](TabulonBatch& into, const T& model) {
            into.QueueDelete(T::ModelName, model.GetMainKey());
        });
    }

private:
    [[noreturn]] static void ThrowNoCollection(std::string_view modelName);

    template <class T, class QueueOne>
    static bool QueueEach(TabulonBatch* batch, const Models<T>* models, QueueOne queueOne) {
        if (!models || !batch || !batch->HasCollection(T::ModelName)) return false;
        bool queued = false;
        for (const auto& model : *models) {
            if (!model) continue;
            queueOne(*batch, *model);
            queued = true;
        }
        return queued;
    }

    template <class T>
    static platform::Task<std::shared_ptr<T>> ReadOne(std::shared_ptr<CommitPipeline> pipeline,
                                                      std::optional<platform::CollectionPath> collection,
                                                      std::string key) {
        if (!collection) ThrowNoCollection(T::ModelName);
        auto document = co_await pipeline->Get(collection->Document(std::move(key)));
        if (!document) co_return nullptr;
        co_return ModelFromDocument<T>(*document);
    }

    template <class T>
    static platform::Task<Models<T>> ReadAll(std::shared_ptr<CommitPipeline> pipeline,
                                             std::optional<platform::CollectionPath> collection) {
        if (!collection) ThrowNoCollection(T::ModelName);
        const auto documents = co_await pipeline->GetAll(*collection);
        Models<T> models;
        models.reserve(documents.size());
        for (const auto& document : documents) models.push_back(ModelFromDocument<T>(document));
        co_return models;
    }

    std::shared_ptr<CommitPipeline> pipeline_;
    std::shared_ptr<const ModelCollections> collections_;
};

}  // namespace QARVO::Server
