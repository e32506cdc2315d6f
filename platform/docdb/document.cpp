/*
 * Looks up a document's own fields through the shared dotted-path search.
 */
#include "platform/docdb/document.h"

#include "platform/docdb/field_path.h"

namespace platform {

const Value* Document::Find(std::string_view fieldPath) const { return FindField(fields, fieldPath); }

}  // namespace platform
