#pragma once

#include <memory>
#include <string>

#include "data/json/json_read_error.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/document.h"
#include "player/db/document_fields.h"

namespace QARVO::Server {

// The model a stored document holds. A stored field of another kind fails with
// DocDbError(DataLoss) naming the document and the field.
template <class T>
std::shared_ptr<T> ModelFromDocument(const platform::Document& document) {
    try {
        return Model::DB::MakeDocument<T>(document.fields);
    } catch (const JsonReadError& error) {
        throw platform::DocDbError(
            platform::DocDbErrorCode::DataLoss,
            "the document " + document.path.ToString() + " is no " + std::string(T::ModelName) + ": " + error.what());
    }
}

}  // namespace QARVO::Server
