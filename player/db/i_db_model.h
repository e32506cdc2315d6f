#pragma once

#include <string>

namespace QARVO::Model::DB {

// A record kept in the cloud document database. The data-access layer files it in its collection
// under GetMainKey; its stored fields are those of its member list (JsonMembers), under the names
// given there, which are the property names.
class IDBModel {
public:
    virtual ~IDBModel() = default;

    // The document id; also the key of a list cell that shows the document.
    virtual std::string GetMainKey() const = 0;
    // The name of the property the id comes from.
    virtual std::string MainKeyName() const = 0;
    // The document as one line for logs.
    virtual std::string GetToString() const = 0;
};

}  // namespace QARVO::Model::DB
