#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/text_painter.h"
#include "platform/render/text_style.h"
#include "platform/text/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_hooks.h"

namespace platform {

// A text on its node's rectangle: font, size in UI units, colour, alignment, wrapping and line
// spacing. With RichText the <color=#RRGGBB[AA]> tags colour parts of it; without (the plain mode,
// for anything a player wrote) every character shows as written. A text without a font of its own
// uses the font of the current language (TextFonts).
//
// The text is laid out and drawn into a bitmap when it is first drawn after a change, then reused;
// colour alpha and canvas-group alpha changes cost nothing, other changes one new bitmap.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The font of its own; nullptr when it follows the current language.
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return richText_; }
    void SetRichText(bool rich);

    // The font it draws with now; nullptr when no font can be found.
    std::shared_ptr<Font> EffectiveFont() const;

    void Draw(const UiDrawContext& context) override;

    // The unwrapped width of its longest line, and the height of its lines at the node's width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        Graphic::DeclareFields(fields);
        fields.Property("text", &Text::GetText, &Text::SetText)
            .Property("font", &Text::GetFont, &Text::SetFont)
            .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
            .Value("alignment", &Text::alignment_)
            .Property("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow)
            .Value("verticalOverflow", &Text::verticalOverflow_)
            .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
            .Property("richText", &Text::RichText, &Text::SetRichText);
    }

private:
    struct MeasuredText {
        TextDrawing drawing;
        std::shared_ptr<Font> font;
        Vector2 size;
    };

    TextDrawing DrawingFor(const Rect& localRect) const;
    // Layout asks for the preferred sizes several times per rebuild; a measure is kept until what it
    // measured changes.
    Vector2 Measured(std::optional<MeasuredText>& memo, const std::shared_ptr<Font>& font, TextDrawing drawing) const;
    void MarkLayout();

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;
    bool richText_ = true;

    mutable std::optional<MeasuredText> widthMeasure_;
    mutable std::optional<MeasuredText> heightMeasure_;
    std::optional<TextDrawing> paintedFor_;
    std::shared_ptr<Font> paintedWith_;
    PaintedText painted_;
};

}  // namespace platform
