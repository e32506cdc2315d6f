/*
 * Draws clears, fills, bitmaps and triangles through an SDL renderer, either at once or from a
 * recording that EndFrame replays. The public drawing calls add to recording_ or go on to their Do
 * counterparts. EndFrame compares the recording with drawn_, the last one replayed, and skips the
 * frame, replays the calls that reach the changed rectangles, or replays everything. Textures are
 * made on first use and kept by bitmap and look; a software renderer can also draw from kept
 * stretched copies. Clip, blend mode and draw colour belong to the renderer and last from one call
 * to the next.
 */
#include "platform/render/render_target.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/sdl_library.h"
#include "platform/render/changed_area.h"

namespace platform {
namespace {

SDL_Color ToSdl(Color color) {
    return {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)};
}

SDL_FRect ToSdl(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// A rectangle with an infinite or undefined edge (a layout overflowed) has nothing to draw.
bool IsFinite(const Rect& rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height);
}

// Whole pixels that hold every pixel the rectangle touches.
SDL_Rect Enclosing(const Rect& rect) {
    // Low edges round down and high edges up: x 0.5 with width 2 spans 0.5 to 2.5 and becomes 0 to
    // 3, three pixels. A difference below zero ends as 0, which DoSetClip tests for.
    const int left = static_cast<int>(std::floor(rect.XMin()));
    const int top = static_cast<int>(std::floor(rect.YMin()));
    const int right = static_cast<int>(std::ceil(rect.XMax()));
    const int bottom = static_cast<int>(std::ceil(rect.YMax()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

// A surface given here marks the renderer as owned too, and the destructor releases both. Without
// one the renderer is borrowed and must outlive this object, whose destructor still destroys
// textures made by it.
RenderTarget::RenderTarget(SDL_Renderer* renderer, SDL_Surface* ownedSurface, WindowSize size)
    : renderer_(renderer), ownedSurface_(ownedSurface), ownsRenderer_(ownedSurface != nullptr), size_(size), scaledCopies_(renderer) {
    // DoFillRect counts on this mode to mix by alpha, so code that changes it must set it back.
    Sdl().SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // A renderer that cannot be asked counts as not software: bitmaps are then copied from their
    // own textures, and a frame that is drawn is drawn whole.
    stretchesInSoftware_ = Sdl().SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

RenderTarget::~RenderTarget() {
    // Every texture goes before the renderer that made it.
    scaledCopies_.Clear();
    for (auto& [key, cached] : textures_) {
        if (cached.texture) Sdl().SDL_DestroyTexture(cached.texture);
    }
    // The surface goes after the renderer, which draws into its pixels.
    if (ownsRenderer_) Sdl().SDL_DestroyRenderer(renderer_);
    if (ownedSurface_) Sdl().SDL_FreeSurface(ownedSurface_);
}

std::unique_ptr<RenderTarget> RenderTarget::CreateOffscreen(WindowSize size) {
    if (!SdlOrLogged("Cannot make the offscreen picture")) return nullptr;
    SDL_Surface* surface = Sdl().SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Cannot make the offscreen picture: ") + Sdl().SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = Sdl().SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Cannot draw into the offscreen picture: ") + Sdl().SDL_GetError());
        // Nothing owns the surface yet; once the constructor has taken it, the destructor frees
        // it.
        Sdl().SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(renderer, surface, size));
}

std::unique_ptr<RenderTarget> RenderTarget::ForWindow(Window& window) {
    // With no surface passed, the renderer is left alone on destruction and KeepsPixelsInPlace
    // answers false, so a changed frame is replayed whole.
    return std::unique_ptr<RenderTarget>(new RenderTarget(window.Renderer(), nullptr, window.ReferenceSize()));
}

// Opens a frame and first drops the textures whose bitmaps are gone; the cache only watches its
// bitmaps and does not keep them alive.
void RenderTarget::BeginFrame() {
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        if (entry->second.source.expired()) {
            if (entry->second.texture) Sdl().SDL_DestroyTexture(entry->second.texture);
            entry = textures_.erase(entry);
        } else {
            ++entry;
        }
    }
    inFrame_ = true;
    // A recorded frame may be left undrawn, and must then keep the copies of the last frame drawn: its
    // copies are sorted out when it is replayed.
    if (!Recording()) scaledCopies_.BeginFrame();
    // Emptied before the clip is reset, because SetClip itself may go into the recording: a
    // recorded frame thus starts with a call for no clip.
    recording_.Clear();
    SetClip(std::nullopt);
}

// Closes the frame and returns whether the picture was drawn, with the rectangles drawn left in
// redrawn_. A frame that was not recorded is already on the target and counts as redrawn whole.
bool RenderTarget::EndFrame() {
    const bool recorded = Recording();
    inFrame_ = false;
    if (!recorded) {
        redrawn_ = {{0, 0, size_.width, size_.height}};
        return true;
    }
    // The same calls as in the last replayed frame would give the same picture, so nothing is
    // drawn, redrawn_ ends empty and the stretched copies are left as they were.
    if (!redrawForced_ && recording_ == drawn_) {
        redrawn_.clear();
        return false;
    }
    scaledCopies_.BeginFrame();
    std::vector<CallReach> reaches = ReachOfCalls(recording_, size_,
                                                  keepsStretchedCopies_ ? StretchedBitmaps::DrawnFromKeptCopies : StretchedBitmaps::StretchedByRenderer);
    // Compares with drawn_ and drawnReaches_, so both must still describe the previous frame here;
    // they are replaced only after the drawing.
    const std::optional<RedrawArea> area = AreaToRedraw(reaches);
    if (area) {
        ReplayWithin(recording_, reaches, *area);
        redrawn_ = area->Rects();
    } else {
        Replay(recording_);
        redrawn_ = {{0, 0, size_.width, size_.height}};
    }
    redrawForced_ = false;
    drawnStraight_ = false;
    // drawn_ and drawnReaches_ change together, since a reach names its call by its place in the
    // recording. The swap leaves the older recording in recording_, to be cleared below.
    std::swap(drawn_, recording_);
    drawnReaches_ = std::move(reaches);
    recording_.Clear();
    return true;
}

// Also forces the next recorded frame to be drawn whole, even if `skip` is unchanged: frames drawn
// at once do not update drawn_, so it may no longer tell what the target shows.
void RenderTarget::SetSkipUnchangedFrames(bool skip) {
    skipUnchanged_ = skip;
    redrawForced_ = true;
    drawn_.Clear();
    drawnReaches_.clear();
}

void RenderTarget::BeginItem(const void* key) {
    if (Recording()) recording_.BeginItem(key);
}

// Whether the target still holds the last frame, with one drawing unit to a pixel. At a scale of 2
// a rectangle 10 wide would cover 20 pixels, and areas worked out in drawing units would not match
// the pixels.
bool RenderTarget::KeepsPixelsInPlace() const {
    if (!ownedSurface_ || !stretchesInSoftware_) return false;
    float scaleX = 1;
    float scaleY = 1;
    Sdl().SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    return scaleX == 1 && scaleY == 1;
}

// None means that everything is drawn. A part can be replaced only while the rest of the target is
// still what drawn_ describes, which redrawForced_ and drawnStraight_ put in doubt.
std::optional<RedrawArea> RenderTarget::AreaToRedraw(const std::vector<CallReach>& reaches) const {
    if (redrawForced_ || drawnStraight_ || !redrawsChangedAreasOnly_ || !KeepsPixelsInPlace()) return std::nullopt;
    std::optional<RedrawArea> area = ChangedArea(drawn_, drawnReaches_, recording_, reaches);
    // Drawing the whole picture again through its rectangles costs more than drawing it whole.
    if (area && area->Holds({0, 0, size_.width, size_.height})) return std::nullopt;
    return area;
}

void RenderTarget::Replay(const FrameRecording& recording) {
    for (const FrameRecording::Call& call : recording.Calls()) ReplayCall(call);
}

// Goes to the Do methods rather than the public ones, which may record a call instead of drawing
// it.
void RenderTarget::ReplayCall(const FrameRecording::Call& call) {
    std::visit(
        [this](const auto& made) {
            using Made = std::decay_t<decltype(made)>;
            // The branches are chosen at compile time because the call types have different
            // fields; a plain if would not compile for all of them.
            if constexpr (std::is_same_v<Made, FrameRecording::ClearCall>) DoClear(made.color);
            if constexpr (std::is_same_v<Made, FrameRecording::ClipCall>) DoSetClip(made.clip);
            if constexpr (std::is_same_v<Made, FrameRecording::FillCall>) DoFillRect(made.destination, made.color);
            if constexpr (std::is_same_v<Made, FrameRecording::BitmapCall>) {
                DoDrawBitmap(made.bitmap, made.source, made.destination, made.tint, made.look);
            }
            if constexpr (std::is_same_v<Made, FrameRecording::TrianglesCall>) DoDrawTriangles(made.bitmap, made.vertices, made.look);
        },
        call);
}

void RenderTarget::ReplayWithin(const FrameRecording& recording, const std::vector<CallReach>& reaches, const RedrawArea& area) {
    // The rectangles never overlap, so going through the calls once, each drawn within every rectangle
    // it reaches, takes every pixel of the area through its calls in their order.
    for (const CallReach& reach : reaches) {
        // A reach holds the index of its call, so `reaches` must have been made from this very
        // recording.
        const FrameRecording::Call& call = recording.Calls()[reach.call];
        bool drawn = false;
        for (const PixelRect& rect : area.Rects()) {
            const PixelRect cut = reach.reach.Intersection(rect);
            if (cut.IsEmpty()) continue;
            drawn = true;
            // DoClear will not do here: SDL_RenderClear ignores the clip and would wipe pixels
            // outside the area. A fill of just this rectangle takes its place, with blending off
            // so that a half-transparent colour replaces the pixels instead of mixing with them.
            if (reach.clears) {
                // Clearing replaces the pixels, clip or not.
                const SDL_Color sdl = ToSdl(std::get<FrameRecording::ClearCall>(call).color);
                const SDL_Rect pixels{rect.x, rect.y, rect.width, rect.height};
                const SDL_FRect filled{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
                                       static_cast<float>(rect.height)};
                Sdl().SDL_RenderSetClipRect(renderer_, &pixels);
                Sdl().SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                Sdl().SDL_SetRenderDrawColor(renderer_, sdl.r, sdl.g, sdl.b, sdl.a);
                Sdl().SDL_RenderFillRectF(renderer_, &filled);
                Sdl().SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                continue;
            }
            // The call's own clip is narrowed to this rectangle, so a call that reaches two
            // rectangles is drawn twice without touching a pixel twice. With a clip of 0..50 and a
            // rectangle of 40..80, this pass draws only 40..50.
            const PixelRect clip = reach.clipPixels.Intersection(rect);
            const SDL_Rect pixels{clip.x, clip.y, clip.width, clip.height};
            Sdl().SDL_RenderSetClipRect(renderer_, &pixels);
            ReplayCall(call);
        }
        // A bitmap outside the area is still part of the picture, but CopyTexture never ran to
        // look up its stretched copy, so the copy is named to scaledCopies_ here.
        if (!drawn) {
            if (const auto* bitmapCall = std::get_if<FrameRecording::BitmapCall>(&call)) KeepStretchedCopyOf(*bitmapCall);
        }
    }
    // The clip of the last pass would otherwise cut whatever is drawn next.
    Sdl().SDL_RenderSetClipRect(renderer_, nullptr);
}

// Takes the same steps through DrawnPart, Enclosing and StretchFor as DoDrawBitmap and
// CopyTexture. They must stay alike, or the copy kept would not be the one a drawing looks up.
void RenderTarget::KeepStretchedCopyOf(const FrameRecording::BitmapCall& call) {
    if (!stretchesInSoftware_ || !keepsStretchedCopies_) return;
    const auto part = DrawnPart(call.bitmap, call.source, call.destination);
    if (!part) return;
    if (const auto stretch = StretchFor(*call.bitmap, Enclosing(part->first), ToSdl(part->second))) {
        scaledCopies_.Keep(call.bitmap, call.look, *stretch);
    }
}

// While recording, the call is only noted and the target stays as it is until EndFrame. FillRect,
// DrawBitmap and DrawTriangles follow the same pattern.
void RenderTarget::Clear(Color color) {
    if (Recording()) return recording_.Add(FrameRecording::ClearCall{color});
    DrawingStraightOntoPicture();
    DoClear(color);
}

// Skips DrawingStraightOntoPicture, unlike the drawing calls, as a clip by itself changes no
// pixel.
void RenderTarget::SetClip(std::optional<Rect> clip) {
    if (Recording()) return recording_.Add(FrameRecording::ClipCall{clip});
    DoSetClip(clip);
}

void RenderTarget::FillRect(Rect destination, Color color) {
    if (Recording()) return recording_.Add(FrameRecording::FillCall{destination, color});
    DrawingStraightOntoPicture();
    DoFillRect(destination, color);
}

void RenderTarget::DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, Rect source, Rect destination, Color tint,
                              const MaterialLook* look) {
    if (Recording()) {
        // The look goes in by pointer, which stays equal when the look changes, so its revision at
        // this moment is noted beside it. The look must live until EndFrame, where the replay
        // reads it again.
        return recording_.Add(FrameRecording::BitmapCall{bitmap, source, destination, tint, look, look ? look->revision : 0});
    }
    DrawingStraightOntoPicture();
    DoDrawBitmap(bitmap, source, destination, tint, look);
}

void RenderTarget::DrawTriangles(const std::shared_ptr<const Bitmap>& bitmap, std::span<const TextureVertex> vertices,
                                 const MaterialLook* look) {
    if (Recording()) {
        // The vertices are copied, since the span only borrows them and the caller's memory may be
        // gone by EndFrame.
        return recording_.Add(FrameRecording::TrianglesCall{bitmap, {vertices.begin(), vertices.end()}, look, look ? look->revision : 0});
    }
    DrawingStraightOntoPicture();
    DoDrawTriangles(bitmap, vertices, look);
}

// Colours the whole target and leaves clipping off: a clip set before a clear does not hold for
// the calls after it.
void RenderTarget::DoClear(Color color) {
    const SDL_Color sdl = ToSdl(color);
    Sdl().SDL_RenderSetClipRect(renderer_, nullptr);
    Sdl().SDL_SetRenderDrawColor(renderer_, sdl.r, sdl.g, sdl.b, sdl.a);
    Sdl().SDL_RenderClear(renderer_);
}

void RenderTarget::DoSetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        Sdl().SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect pixels = Enclosing(*clip);
    // SDL reads an empty clip rectangle as no clipping at all; one pixel outside the target clips all.
    if (pixels.w == 0 || pixels.h == 0) pixels = {-2, -2, 1, 1};
    Sdl().SDL_RenderSetClipRect(renderer_, &pixels);
}

void RenderTarget::DoFillRect(Rect destination, Color color) {
    const SDL_Color sdl = ToSdl(color);
    Sdl().SDL_SetRenderDrawColor(renderer_, sdl.r, sdl.g, sdl.b, sdl.a);
    const SDL_FRect rect = ToSdl(destination);
    Sdl().SDL_RenderFillRectF(renderer_, &rect);
}

// Returns the source and then the destination to draw, or none when nothing would show. Both
// DoDrawBitmap and KeepStretchedCopyOf start from it, so they agree on the part.
std::optional<std::pair<Rect, Rect>> RenderTarget::DrawnPart(const std::shared_ptr<const Bitmap>& bitmap, Rect source,
                                                                Rect destination) const {
    if (!bitmap || destination.IsEmpty() || source.IsEmpty() || !IsFinite(destination)) return std::nullopt;
    // The software renderer scales the whole destination, seen or not: one far larger than the target (a layout
    // stretched by its anchors) would take gigabytes. What lies beyond the target grown by its own size on every
    // side is cut off, with the matching part of the source, so that ordinary drawing is exactly as before.
    const auto width = static_cast<float>(size_.width);
    const auto height = static_cast<float>(size_.height);
    const auto kept = destination.Intersection({-width, -height, 3 * width, 3 * height});
    if (!kept) return std::nullopt;
    if (*kept != destination) {
        // Scale is source units per destination unit. On a target 100 wide, a destination from
        // -500 to 500 is cut to -100..200; with a source 0..100 the scale is 0.1, so the source
        // becomes 40..70.
        const Vector2 scale{source.width / destination.width, source.height / destination.height};
        source = {source.x + (kept->x - destination.x) * scale.x, source.y + (kept->y - destination.y) * scale.y,
                  kept->width * scale.x, kept->height * scale.y};
        destination = *kept;
        if (source.IsEmpty()) return std::nullopt;
    }
    return std::pair{source, destination};
}

void RenderTarget::DoDrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, Rect source, Rect destination, Color tint,
                                const MaterialLook* look) {
    const auto part = DrawnPart(bitmap, source, destination);
    if (!part) return;
    // The tint is no part of the texture: it is applied when copying, so one texture serves a
    // bitmap in many colours.
    SDL_Texture* texture = TextureOf(bitmap, look);
    if (!texture) return;
    CopyTexture(texture, bitmap, look, Enclosing(part->first), ToSdl(part->second), ToSdl(tint));
}

std::optional<ScaledCopies::Stretch> RenderTarget::StretchFor(const Bitmap& bitmap, const SDL_Rect& source,
                                                              const SDL_FRect& destination) const {
    // The whole output pixels the software renderer itself takes the destination for, at its scale.
    float scaleX = 1;
    float scaleY = 1;
    Sdl().SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // The cast drops the fraction: 10.7 gives 10 pixels, and 0.4 is lifted from 0 to 1.
    const int width = std::max(static_cast<int>(destination.w * scaleX), 1);
    const int height = std::max(static_cast<int>(destination.h * scaleY), 1);
    // The renderer cuts a source reaching past the bitmap (a rounded-up edge) to the bitmap, and
    // stretches what is left over the whole destination.
    const SDL_Rect whole{0, 0, bitmap.Width(), bitmap.Height()};
    SDL_Rect inside{};
    const bool seen = Sdl().SDL_IntersectRect(&source, &whole, &inside) == SDL_TRUE;
    // No copy is needed when the source misses the bitmap or already has the output's size. A
    // source 0..65 on a bitmap 64 wide is first cut to 64, so drawn 64 wide at the same height it
    // is no stretch.
    if (!seen || (width == inside.w && height == inside.h)) return std::nullopt;
    return ScaledCopies::Stretch{inside.x, inside.y, inside.w, inside.h, width, height};
}

// Draws from a kept stretched copy when there is one; otherwise `texture` goes to the renderer
// with its source part, and the renderer does any stretching.
void RenderTarget::CopyTexture(SDL_Texture* texture, const std::shared_ptr<const Bitmap>& bitmap, const MaterialLook* look,
                               const SDL_Rect& source, const SDL_FRect& destination, SDL_Color tint) {
    const SDL_Rect* from = &source;
    SDL_FRect to = destination;
    if (stretchesInSoftware_ && keepsStretchedCopies_) {
        if (const auto stretch = StretchFor(*bitmap, source, destination)) {
            if (SDL_Texture* copy = scaledCopies_.Find(bitmap, look, *stretch)) {
                float scaleX = 1;
                float scaleY = 1;
                Sdl().SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
                texture = copy;
                // The copy holds just the stretched part, so all of it is drawn.
                from = nullptr;
                // Half a pixel over, so that the renderer's own rounding down lands on the copy's size.
                to.w = (static_cast<float>(stretch->toWidth) + 0.5f) / scaleX;
                // A copy 10 high at scale 1 asks for 10.5, which the renderer cuts to 10. An exact
                // 10 divided and multiplied by a fractional scale could come out just below and
                // end as 9.
                to.h = (static_cast<float>(stretch->toHeight) + 0.5f) / scaleY;
            }
        }
    }
    // A texture keeps its colour and alpha factors between draws, so they are set for each copy,
    // whichever texture was chosen.
    Sdl().SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    Sdl().SDL_SetTextureAlphaMod(texture, tint.a);
    Sdl().SDL_RenderCopyF(renderer_, texture, from, &to);
}

void RenderTarget::DoDrawTriangles(const std::shared_ptr<const Bitmap>& bitmap, std::span<const TextureVertex> vertices,
                                   const MaterialLook* look) {
    if (vertices.size() < 3) return;
    SDL_Texture* texture = bitmap ? TextureOf(bitmap, look) : nullptr;
    // A null bitmap means plain coloured triangles, but a bitmap whose texture failed draws
    // nothing, rather than showing its triangles untextured.
    if (bitmap && !texture) return;
    if (texture) {
        // Undoes the tint that CopyTexture may have left on this shared texture; the vertices
        // bring their own colours.
        Sdl().SDL_SetTextureColorMod(texture, 255, 255, 255);
        Sdl().SDL_SetTextureAlphaMod(texture, 255);
    }
    std::vector<SDL_Vertex> sdl;
    sdl.reserve(vertices.size());
    for (const auto& vertex : vertices) {
        sdl.push_back({{vertex.position.x, vertex.position.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}});
    }
    // Vertices left over after the last full triangle are dropped: 8 of them give 8 / 3 * 3 = 6,
    // two triangles.
    Sdl().SDL_RenderGeometry(renderer_, texture, sdl.data(), static_cast<int>(sdl.size() / 3 * 3), nullptr, 0);
}

// Copies what the renderer has drawn so far; calls recorded in a frame not yet ended are not in
// it. Null on failure.
std::shared_ptr<Bitmap> RenderTarget::ReadPixels() const {
    int width = 0;
    int height = 0;
    // The renderer is asked for its size in pixels, which can differ from size_ when a window's
    // drawing is scaled.
    if (Sdl().SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        Log::Error(std::string("Cannot read the drawing's size: ") + Sdl().SDL_GetError());
        return nullptr;
    }
    auto pixels = Bitmap::Create(width, height);
    if (!pixels) return nullptr;
    SDL_Surface* surface = pixels->Surface();
    SDL_Rect* everything = nullptr;
    // This also lifts the clip for later drawing, although the method is const.
    Sdl().SDL_RenderSetClipRect(renderer_, nullptr);
    if (Sdl().SDL_RenderReadPixels(renderer_, everything, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        Log::Error(std::string("Cannot read the drawing: ") + Sdl().SDL_GetError());
        return nullptr;
    }
    return pixels;
}

bool RenderTarget::SaveScreenshot(const std::filesystem::path& file) const {
    const auto pixels = ReadPixels();
    return pixels && pixels->SavePng(file);
}

// Returns the cached texture for a bitmap under a look, or makes it; null when that fails. The
// cache owns the result, so callers must not destroy it.
SDL_Texture* RenderTarget::TextureOf(const std::shared_ptr<const Bitmap>& bitmap, const MaterialLook* look) {
    const TextureKey key{bitmap->Id(), look};
    const uint64_t lookRevision = look ? look->revision : 0;
    if (const auto found = textures_.find(key); found != textures_.end()) {
        // A null texture is returned here too: a failed one is tried again only once the look's
        // revision changes.
        if (found->second.lookRevision == lookRevision) return found->second.texture;
        // The look has changed since, so this texture is stale. The entry keeps the dead pointer
        // only until it is overwritten below.
        if (found->second.texture) Sdl().SDL_DestroyTexture(found->second.texture);
    }
    std::shared_ptr<const Bitmap> pixels = bitmap;
    // The changed pixels are needed only until the texture is made from them. The entry watches
    // the original bitmap instead, as this temporary one is gone when the method returns.
    if (look) pixels = look->Apply(*bitmap);
    SDL_Texture* texture = pixels ? Sdl().SDL_CreateTextureFromSurface(renderer_, pixels->Surface()) : nullptr;
    if (!texture) {
        Log::Error(std::string("Cannot make a texture of a bitmap: ") + Sdl().SDL_GetError());
    } else {
        Sdl().SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        Sdl().SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    // A failure is cached too, so a broken bitmap is reported once, not every frame.
    textures_[key] = {bitmap, texture, lookRevision};
    return texture;
}

}  // namespace platform
