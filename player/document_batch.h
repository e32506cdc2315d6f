#pragma once

#include "player/db/document_write.h"

namespace QARVO::Model::DB {

// Where the rules of the player state queue the documents they changed: the write batch of the
// request, which the owning service commits. Nothing is sent before that commit.
class IDocumentBatch {
public:
    virtual ~IDocumentBatch() = default;

    // Queues a whole-document write of `document` under its GetMainKey. The write copies the
    // fields, so later changes to the document do not reach it.
    template <class TDocument>
    void AddSetBatch(const TDocument& document) {
        Queue(DocumentWrite::Of(document));
    }

protected:
    virtual void Queue(DocumentWrite write) = 0;
};

}  // namespace QARVO::Model::DB
