#pragma once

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
class FrameRecording {
public:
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
    void Clear() { calls_.clear(); }
    const std::vector<Call>& Calls() const { return calls_; }
    friend bool operator==(const FrameRecording&, const FrameRecording&) = default;

private:
    std::vector<Call> calls_;
};

}  // namespace platform
