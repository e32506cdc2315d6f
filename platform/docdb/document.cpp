#include "platform/docdb/document.h"

#include "platform/docdb/field_path.h"

namespace platform {

const Value* Document::Find(std::string_view field_path) const { return FindField(fields, field_path); }

}  // namespace platform
