#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/call_reach.h"
#include "platform/render/color.h"
#include "platform/render/frame_recording.h"
#include "platform/render/material_look.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/rect.h"
#include "platform/render/redraw_area.h"
#include "platform/render/scaled_copies.h"
#include "platform/render/texture_vertex.h"
#include "platform/render/vector2.h"
#include "platform/scene/window.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Color;

namespace platform {

// Where drawing goes: the game window, or an offscreen picture in memory that needs no display at all
// (a software renderer on a surface), for headless runs, tests and screenshots.
//
// Coordinates are the reference resolution's pixels with y down from the top edge; the window scales
// them to its own size. Bitmaps are turned into textures on first use and cached per material look;
// BeginFrame lets go of the textures of bitmaps that nobody holds any more. A software renderer drawing
// at the reference resolution also keeps stretched copies at the sizes bitmaps are drawn (ScaledCopies).
// Main thread only.
//
// With SetSkipUnchangedFrames on, a frame's drawing between BeginFrame and EndFrame is recorded and
// only reaches the picture at EndFrame, and only when it differs from the last frame drawn (or a
// redraw was forced): an unchanged frame leaves the picture, and the window, as they are.
//
// An offscreen picture keeps its pixels from frame to frame, so there a changed frame is drawn again
// only where it differs from the last one (ChangedArea), the rest of the picture being kept as it is,
// with the same pixels as drawing it whole. The frame's drawer says where each of its parts begins
// (BeginItem) so that the parts are compared one by one. Drawing onto the picture between frames, a
// renderer scale, a window, or a frame that does not begin by clearing draws the next changed frame whole.
class RenderTarget {
public:
    // nullptr, with the SDL error logged, when the picture or its renderer cannot be made.
    static std::unique_ptr<RenderTarget> CreateOffscreen(WindowSize size = {1080, 1920});
    // Draws with the window's renderer; the window must outlive the target.
    static std::unique_ptr<RenderTarget> ForWindow(Window& window);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    WindowSize Size() const { return size_; }
    SDL_Renderer* Renderer() const { return renderer_; }

    void BeginFrame();
    // True when the frame begun last was drawn onto the picture; false when it was left as it was.
    // Without skipping every frame is drawn as its calls come.
    bool EndFrame();
    void SetSkipUnchangedFrames(bool skip);
    // The next frame is drawn even when it is the same as the last (the window was uncovered or resized),
    // and drawn whole.
    void ForceRedraw() { redrawForced_ = true; }
    // On by default; off draws a changed frame whole (a benchmark's reference).
    void SetRedrawChangedAreasOnly(bool only) { redrawsChangedAreasOnly_ = only; }
    // The calls from here up to the next item draw the part named `key` (a widget, say): a key of the
    // caller's choice that names the same part from frame to frame. Only recorded frames use it.
    void BeginItem(const void* key);
    // What the last EndFrame put on the picture: nothing when it left it as it was, the whole picture
    // when it drew the frame whole, else the rectangles it drew again.
    const std::vector<PixelRect>& RedrawnArea() const { return redrawn_; }
    void Clear(Color color);
    // Drawing outside `clip` is dropped; none draws everywhere.
    void SetClip(std::optional<Rect> clip);
    void FillRect(Rect destination, Color color);
    // The `source` pixels of the bitmap (y down from its top row) stretched over `destination`, each
    // channel multiplied by `tint`, recoloured by `look` unless it is nullptr.
    void DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, Rect source, Rect destination, Color tint,
                    const MaterialLook* look = nullptr);
    // Triangles, three vertices each; without a bitmap they are filled with their colours.
    void DrawTriangles(const std::shared_ptr<const Bitmap>& bitmap, std::span<const TextureVertex> vertices,
                       const MaterialLook* look = nullptr);

    // What has been drawn so far, at the target's own pixel size; nullptr (logged) when it cannot be read.
    std::shared_ptr<Bitmap> ReadPixels() const;
    // False, with the reason logged, when the pixels cannot be read or the file written.
    bool SaveScreenshot(const std::filesystem::path& file) const;

    size_t CachedTextureCount() const { return textures_.size(); }
    size_t StretchedCopyCount() const { return scaledCopies_.Count(); }
    // On by default; off draws every scaled copy through the renderer's own stretch (a benchmark's reference).
    void SetKeepStretchedCopies(bool keep) { keepsStretchedCopies_ = keep; }

private:
    using TextureKey = std::pair<uint64_t, const MaterialLook*>;
    struct CachedTexture {
        std::weak_ptr<const Bitmap> source;
        SDL_Texture* texture = nullptr;
        // The look's revision the texture was recoloured with; an older one is made again.
        uint64_t lookRevision = 0;
    };

    RenderTarget(SDL_Renderer* renderer, SDL_Surface* ownedSurface, WindowSize size);
    bool Recording() const { return skipUnchanged_ && inFrame_; }
    // Drawing that goes straight onto the picture (outside a recorded frame), so that it no longer shows
    // only the last frame drawn.
    void DrawingStraightOntoPicture() { drawnStraight_ = true; }
    // Whether the picture keeps its pixels from frame to frame at scale 1, so that a frame may be drawn
    // again only where it changed.
    bool KeepsPixelsInPlace() const;
    // The area where the recorded frame differs from the one drawn last, or none when it is to be drawn whole.
    std::optional<RedrawArea> AreaToRedraw(const std::vector<CallReach>& reaches) const;
    void Replay(const FrameRecording& recording);
    // Draws the recording again only within the area's rectangles, over what the picture shows.
    void ReplayWithin(const FrameRecording& recording, const std::vector<CallReach>& reaches, const RedrawArea& area);
    void ReplayCall(const FrameRecording::Call& call);
    // Keeps the stretched copy that a bitmap call left undrawn would draw from, as though it were drawn.
    void KeepStretchedCopyOf(const FrameRecording::BitmapCall& call);
    void DoClear(Color color);
    void DoSetClip(const std::optional<Rect>& clip);
    void DoFillRect(Rect destination, Color color);
    void DoDrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, Rect source, Rect destination, Color tint, const MaterialLook* look);
    void DoDrawTriangles(const std::shared_ptr<const Bitmap>& bitmap, std::span<const TextureVertex> vertices, const MaterialLook* look);
    // nullptr (logged once per bitmap and look) when no texture can be made.
    SDL_Texture* TextureOf(const std::shared_ptr<const Bitmap>& bitmap, const MaterialLook* look);
    // The part of a bitmap call to draw: the destination cut to a little beyond the target, with the
    // matching part of the source; none when nothing is drawn.
    std::optional<std::pair<Rect, Rect>> DrawnPart(const std::shared_ptr<const Bitmap>& bitmap, Rect source, Rect destination) const;
    // The stretched copy that serves copying `source` over `destination`; none when the renderer copies it as it is.
    std::optional<ScaledCopies::Stretch> StretchFor(const Bitmap& bitmap, const SDL_Rect& source, const SDL_FRect& destination) const;
    // Copies `source` of the texture over `destination`, through a stretched copy where one serves.
    void CopyTexture(SDL_Texture* texture, const std::shared_ptr<const Bitmap>& bitmap, const MaterialLook* look,
                     const SDL_Rect& source, const SDL_FRect& destination, SDL_Color tint);

    SDL_Renderer* renderer_;
    SDL_Surface* ownedSurface_;
    bool ownsRenderer_;
    WindowSize size_;
    std::map<TextureKey, CachedTexture> textures_;
    // Whether the renderer draws in software, where stretching is done per copy on the processor.
    bool stretchesInSoftware_ = false;
    bool keepsStretchedCopies_ = true;
    ScaledCopies scaledCopies_;
    bool skipUnchanged_ = false;
    bool inFrame_ = false;
    bool redrawForced_ = true;
    bool redrawsChangedAreasOnly_ = true;
    bool drawnStraight_ = false;
    FrameRecording recording_;
    FrameRecording drawn_;
    std::vector<CallReach> drawnReaches_;
    std::vector<PixelRect> redrawn_;
};

}  // namespace platform
