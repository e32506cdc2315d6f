/*
 * Checks the field names of a write without changing it: those of an Update must split as dotted
 * paths, those of other kinds must not be empty.
 */
#include "platform/docdb/write.h"

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/field_path.h"

namespace platform {

void ValidateWrite(const Write& write) {
    for (const auto& [name, value] : write.fields) {
        if (write.kind == WriteKind::Update) {
            SplitFieldPath(name);
        } else if (name.empty()) {
            throw DocDbError(DocDbErrorCode::InvalidArgument, "an empty field name in a write of " + write.path.ToString());
        }
    }
}

}  // namespace platform
