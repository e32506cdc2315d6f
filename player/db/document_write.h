#pragma once

#include <string>
#include <string_view>

#include "platform/docdb/value.h"
#include "player/db/document_fields.h"

namespace QARVO::Model::DB {

// One whole-document write as a batch queues it: the model's collection name (a subclass such as
// Gold files under its base's "Money"), the document id and every stored field.
struct DocumentWrite {
    std::string ModelName;
    std::string DocumentId;
    platform::Fields Fields;

    template <class TDocument>
    static DocumentWrite Of(const TDocument& document) {
        return {std::string(TDocument::ModelName), document.GetMainKey(), ToDocumentFields(document)};
    }
};

}  // namespace QARVO::Model::DB
