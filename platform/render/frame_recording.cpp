/*
 * Compares recorded bitmap and triangle calls member by member, with two bitmap objects of the
 * same id counting as one picture.
 */
#include "platform/render/frame_recording.h"

namespace platform {
namespace {

bool SameBitmap(const std::shared_ptr<const Bitmap>& a, const std::shared_ptr<const Bitmap>& b) {
    // Two null pointers match by the first test; a null never matches a bitmap and is not
    // dereferenced.
    return a == b || (a && b && a->Id() == b->Id());
}

}  // namespace

bool operator==(const FrameRecording::BitmapCall& a, const FrameRecording::BitmapCall& b) {
    return SameBitmap(a.bitmap, b.bitmap) && a.source == b.source && a.destination == b.destination && a.tint == b.tint &&
           a.look == b.look && a.lookRevision == b.lookRevision;
}

bool operator==(const FrameRecording::TrianglesCall& a, const FrameRecording::TrianglesCall& b) {
    return SameBitmap(a.bitmap, b.bitmap) && a.vertices == b.vertices && a.look == b.look && a.lookRevision == b.lookRevision;
}

}  // namespace platform
