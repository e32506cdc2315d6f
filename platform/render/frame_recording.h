#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/color.h"
#include "platform/render/material_look.h"
#include "platform/render/rect.h"
#include "platform/render/texture_vertex.h"

namespace platform {

// The drawing calls of one frame, kept so that a frame drawing exactly what the one before drew can
// leave the picture as it is. Two recordings are equal when they would put the same pixels on the
// target: the same calls, with the same bitmaps (by id) recoloured by the same looks at the same
// revisions. A recording holds its bitmaps until it is cleared.
//
// A recording may also say where the drawing of each part of the picture begins (an item, such as one
// widget, named by a key of its drawer's choice), so that two frames can be compared part by part:
// see ChangedArea.
class FrameRecording {
public:
    // The calls from `firstCall` up to the next item's first call draw the part named `key`. Calls
    // before the first item form a part without a key.
    struct Item {
        const void* key = nullptr;
        size_t firstCall = 0;
    };

    struct ClearCall {
        Color color;
        friend bool operator==(const ClearCall&, const ClearCall&) = default;
    };
    struct ClipCall {
        std::optional<Rect> clip;
        friend bool operator==(const ClipCall&, const ClipCall&) = default;
    };
    struct FillCall {
        Rect destination;
        Color color;
        friend bool operator==(const FillCall&, const FillCall&) = default;
    };
    struct BitmapCall {
        std::shared_ptr<const Bitmap> bitmap;
        Rect source;
        Rect destination;
        Color tint;
        const MaterialLook* look = nullptr;
        uint64_t lookRevision = 0;
        friend bool operator==(const BitmapCall& a, const BitmapCall& b);
    };
    struct TrianglesCall {
        std::shared_ptr<const Bitmap> bitmap;
        std::vector<TextureVertex> vertices;
        const MaterialLook* look = nullptr;
        uint64_t lookRevision = 0;
        friend bool operator==(const TrianglesCall& a, const TrianglesCall& b);
    };
    using Call = std::variant<ClearCall, ClipCall, FillCall, BitmapCall, TrianglesCall>;

    void Add(Call call) { calls_.push_back(std::move(call)); }
    void BeginItem(const void* key) { items_.push_back({key, calls_.size()}); }
    void Clear() {
        calls_.clear();
        items_.clear();
    }
    const std::vector<Call>& Calls() const { return calls_; }
    const std::vector<Item>& Items() const { return items_; }
    // Where the items begin does not change the picture, so it is left out.
    friend bool operator==(const FrameRecording& a, const FrameRecording& b) { return a.calls_ == b.calls_; }

private:
    std::vector<Call> calls_;
    std::vector<Item> items_;
};

}  // namespace platform
