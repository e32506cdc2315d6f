#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "data/json/json_read_error.h"

// State carried down one read of a JSON value into records.
struct JsonReadContext {
    // Deeper than this is refused: a record family that nests itself would otherwise follow the text
    // as deep as it goes.
    static constexpr int kMaxDepth = 200;

    // Typed record text: "$type" on objects selects their class, lists may come as "$values".
    bool Typed = false;
    int Depth = 0;
};

// Counts one level of nesting for as long as it lives.
class JsonDepthGuard {
public:
    explicit JsonDepthGuard(JsonReadContext& context) : context_(context) {
        if (++context_.Depth > JsonReadContext::kMaxDepth) {
            --context_.Depth;
            throw JsonReadError("nested too deeply");
        }
    }
    ~JsonDepthGuard() { --context_.Depth; }
    JsonDepthGuard(const JsonDepthGuard&) = delete;
    JsonDepthGuard& operator=(const JsonDepthGuard&) = delete;

private:
    JsonReadContext& context_;
};

// State carried down one write of records as JSON text.
struct JsonWriteContext {
    bool Typed = false;
    // The objects being written from the outermost down to the current one; a member that points
    // back at one of them is left out, so a loop ends instead of repeating.
    std::vector<const void*> Path;

    bool IsOnPath(const void* object) const { return std::find(Path.begin(), Path.end(), object) != Path.end(); }
};

// The address of the whole object, whichever base a reference names, so that objects on the path
// compare equal however they are reached.
template <class T>
const void* MostDerivedAddress(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(&object);
    } else {
        return &object;
    }
}
