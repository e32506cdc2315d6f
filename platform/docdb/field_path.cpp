/*
 * Reads and writes values inside nested maps by dotted path. Writing splits and checks the whole
 * path first, while reading walks the text in place and answers null for whatever it cannot
 * follow.
 */
#include "platform/docdb/field_path.h"

#include "platform/docdb/docdb_error.h"

namespace platform {

std::vector<std::string> SplitFieldPath(std::string_view fieldPath) {
    std::vector<std::string> segments;
    size_t start = 0;
    while (true) {
        const size_t dot = fieldPath.find('.', start);
        segments.emplace_back(fieldPath.substr(start, dot - start));
        // Also catches a trailing dot: "a." ends in an empty segment.
        if (segments.back().empty()) {
            throw DocDbError(DocDbErrorCode::InvalidArgument,
                             "field path \"" + std::string(fieldPath) + "\" is empty or has an empty segment");
        }
        if (dot == std::string_view::npos) return segments;
        start = dot + 1;
    }
}

const Value* FindField(const Fields& fields, std::string_view fieldPath) {
    const Fields* level = &fields;
    size_t start = 0;
    while (true) {
        const size_t dot = fieldPath.find('.', start);
        const auto found = level->find(fieldPath.substr(start, dot - start));
        if (found == level->end()) return nullptr;
        // Points into the caller's fields, so it lasts only as long as that entry does.
        if (dot == std::string_view::npos) return &found->second;
        if (found->second.Type() != ValueType::Map) return nullptr;
        level = &found->second.AsMap();
        start = dot + 1;
    }
}

void SetField(Fields& fields, std::string_view fieldPath, Value value) {
    // Splitting comes before any change, so a malformed path throws with the fields untouched.
    const auto segments = SplitFieldPath(fieldPath);
    Fields* level = &fields;
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        Value& step = (*level)[segments[i]];
        // With "Stats" holding 5, setting "Stats.Level" to 3 drops the 5 and leaves "Stats" as a
        // map with "Level" 3.
        if (step.Type() != ValueType::Map) step = ValueMap{};
        level = &step.AsMap();
    }
    (*level)[segments.back()] = std::move(value);
}

}  // namespace platform
