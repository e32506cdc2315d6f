#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/render/glyph_text.h"
#include "platform/render/text_fonts.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_draw_path.h"

namespace platform {
namespace {

// More lines than any rectangle shows; a taller one counts as this many.
constexpr float kMostLines = 1e6f;

// What a text drew last: its block bitmap, or its cached characters, and how many new strings it has drawn.
struct TextDrawState {
    std::shared_ptr<const Bitmap> bitmap;
    GlyphText glyphs;
    int stringChanges = 0;
    bool drawsGlyphs = false;
};

// A text's draw state is owned by the text's painted bitmap pointer (an aliasing pointer that shows the
// bitmap, or nothing for a text drawn from the glyph cache), so it lives and dies with the text and each
// repaint lets the old bitmap's texture go; this table finds it again from the text.
std::unordered_map<const Text*, std::weak_ptr<TextDrawState>>& DrawStates() {
    static std::unordered_map<const Text*, std::weak_ptr<TextDrawState>> states;
    return states;
}

std::shared_ptr<TextDrawState> DrawStateOf(const Text* text) {
    const auto& states = DrawStates();
    const auto found = states.find(text);
    return found != states.end() ? found->second.lock() : nullptr;
}

void KeepDrawState(const Text* text, const std::shared_ptr<TextDrawState>& state) {
    auto& states = DrawStates();
    static size_t prunedAt = 64;
    states[text] = state;
    if (states.size() < prunedAt * 2) return;
    std::erase_if(states, [](const auto& entry) { return entry.second.expired(); });
    prunedAt = std::max<size_t>(64, states.size());
}

}  // namespace

bool DrawsFromGlyphCache(const Text& text) {
    const auto state = DrawStateOf(&text);
    return state && state->drawsGlyphs;
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkLayout();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    MarkLayout();
}

void Text::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    MarkLayout();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == horizontalOverflow_) return;
    horizontalOverflow_ = mode;
    MarkLayout();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    MarkLayout();
}

void Text::SetRichText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    MarkLayout();
}

std::shared_ptr<Font> Text::EffectiveFont() const { return font_ ? font_ : TextFonts::Current(); }

TextDrawing Text::DrawingFor(const Rect& localRect) const {
    TextDrawing drawing;
    drawing.text = text_;
    drawing.richText = richText_;
    drawing.fontSize = fontSize_;
    // Alpha is applied when drawing, so a fade never draws the text again.
    drawing.color = GetColor().WithAlpha(1);
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap) drawing.wrapWidth = localRect.width;
    drawing.lineSpacing = lineSpacing_;
    drawing.alignment = alignment_;
    return drawing;
}

void Text::Draw(const UiDrawContext& context) {
    const RectTransform* rect = GetRectTransform();
    const float alpha = GetColor().a * context.alpha;
    if (!rect || text_.empty() || alpha <= 0) return;
    const std::shared_ptr<Font> font = EffectiveFont();
    if (!font) return;
    const Rect local = rect->LocalRect();
    TextDrawing drawing = DrawingFor(local);
    if (verticalOverflow_ == VerticalWrapMode::Truncate) {
        const float lineHeight = TextPainter::LineHeight(*font, fontSize_, lineSpacing_);
        // At least one line shows, so a rectangle a little too low, or turned inside out by its anchors, still
        // shows its text; the count is taken from the float only once it is known to fit.
        const float fits = lineHeight > 0 ? local.height / lineHeight : 1;
        drawing.maxLines = fits >= 1 ? static_cast<size_t>(std::min(fits, kMostLines)) : 1;
    }
    std::shared_ptr<TextDrawState> state = DrawStateOf(this);
    if (!state || !paintedFor_ || *paintedFor_ != drawing || paintedWith_ != font) {
        auto next = std::make_shared<TextDrawState>();
        if (state) next->stringChanges = state->stringChanges;
        if (paintedFor_ && paintedFor_->text != drawing.text && next->stringChanges < kStringChangesBeforeGlyphCache) {
            ++next->stringChanges;
        }
        next->drawsGlyphs = next->stringChanges >= kStringChangesBeforeGlyphCache;
        if (next->drawsGlyphs) {
            next->glyphs = GlyphTextPainter::Lay(font, drawing);
            painted_ = {nullptr, next->glyphs.size, next->glyphs.lineCount};
        } else {
            painted_ = TextPainter::Paint(*font, drawing);
            next->bitmap = painted_.bitmap;
        }
        painted_.bitmap = std::shared_ptr<const Bitmap>(next, next->bitmap.get());
        KeepDrawState(this, next);
        state = std::move(next);
        paintedFor_ = std::move(drawing);
        paintedWith_ = font;
    }
    const Vector2 block = state->drawsGlyphs ? Vector2{std::ceil(state->glyphs.size.x), std::ceil(state->glyphs.size.y)}
                          : state->bitmap
                              ? Vector2{static_cast<float>(state->bitmap->Width()), static_cast<float>(state->bitmap->Height())}
                              : Vector2{};
    if (block.x < 1 || block.y < 1) return;
    const Vector2 low{std::round(local.x + (local.width - block.x) * HorizontalShare(alignment_)),
                      std::round(local.y + (local.height - block.y) * VerticalShare(alignment_))};
    const Rect world = rect->TransformRect({low.x, low.y, block.x, block.y});
    if (state->drawsGlyphs) {
        GlyphTextPainter::Draw(context.target, state->glyphs, context.ToTarget(world), alpha);
    } else {
        context.target.DrawBitmap(painted_.bitmap, {0, 0, block.x, block.y}, context.ToTarget(world), {1, 1, 1, alpha});
    }
}

Vector2 Text::Measured(std::optional<MeasuredText>& memo, const std::shared_ptr<Font>& font, TextDrawing drawing) const {
    if (!memo || memo->font != font || memo->drawing != drawing) {
        const Vector2 size = TextPainter::Measure(*font, drawing);
        memo = MeasuredText{std::move(drawing), font, size};
    }
    return memo->size;
}

float Text::PreferredWidth() const {
    const std::shared_ptr<Font> font = EffectiveFont();
    if (!font || text_.empty()) return 0;
    TextDrawing drawing = DrawingFor({});
    drawing.wrapWidth.reset();
    return std::ceil(Measured(widthMeasure_, font, std::move(drawing)).x);
}

float Text::PreferredHeight() const {
    const std::shared_ptr<Font> font = EffectiveFont();
    const RectTransform* rect = GetRectTransform();
    if (!font || text_.empty() || !rect) return 0;
    return std::ceil(Measured(heightMeasure_, font, DrawingFor(rect->LocalRect())).y);
}

void Text::MarkLayout() {
    if (RectTransform* rect = GetRectTransform(); rect && Owner().ActiveInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace platform
