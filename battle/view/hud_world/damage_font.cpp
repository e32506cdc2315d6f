/*
 * Shows one floating battle number at a health bar. Show() resets the state and takes the bar,
 * ShowTextFont() paints the number and draws a random end offset, and UpdateFont() moves it along
 * two curves until the time set by Init() is over. SetPosition() is the shared step: it follows
 * the bar until OnDetachParent(), after which the last known place is kept.
 */
#include "battle/view/hud_world/damage_font.h"

#include <algorithm>
#include <string>

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/hud_world/damage_font_panel.h"
#include "battle/view/hud_world/world_hp_bar.h"
#include "foundation/random/thread_local_random.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_fonts.h"
#include "platform/render/text_painter.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::View {
namespace {

using QARVO::Utill::RandomLib::ThreadLocalRandom;

constexpr int kFontSize = 30;
constexpr float kTextPixelsPerUnit = 120;
constexpr int32_t kSortingOrder = 950;

struct FontLook {
    const char* format;
    float scale;
    platform::Color color;
};

FontLook LookOf(DamageFontType type) {
    switch (type) {
        case DamageFontType::NormalDamage: return {"{0}", 1, platform::Color::White()};
        case DamageFontType::CriticalDamage: return {"{0}", 1.2f, {1, 34 / 255.0f, 65 / 255.0f, 1}};
        case DamageFontType::Heal: return {"+{0}", 1, {168 / 255.0f, 1, 44 / 255.0f, 1}};
        case DamageFontType::Defend: return {"{0}", 1, {150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1}};
        case DamageFontType::SuperArmorHeal: return {"+{0}", 1.2f, {1, 0, 1, 1}};
        case DamageFontType::CharacterHitDamage: return {"{0}", 2, {220 / 255.0f, 130 / 255.0f, 1, 1}};
        default: return {"", 1, platform::Color::White()};
    }
}

std::string Formatted(const char* format, int64_t value) {
    std::string text = format;
    // Only the first placeholder is filled: "+{0}" with 25 gives "+25", and a pattern without one
    // comes back unchanged.
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

const platform::Color kEpicColor{170 / 255.0f, 51 / 255.0f, 225 / 255.0f, 1};

// A text drawn white with a dark rim, so that its tint reads over any ground; with `gradient` its face
// runs from the epic violet at the top to white at the bottom.
std::shared_ptr<const platform::SpriteFrame> PaintNumber(const std::string& text, bool gradient) {
    // Without a font or a painted bitmap the result is null, and ShowTextFont() passes that on to
    // the renderer.
    std::shared_ptr<platform::Font> font = platform::TextFonts::Current();
    if (!font) return nullptr;
    platform::TextDrawing drawing;
    drawing.text = text;
    drawing.richText = false;
    drawing.fontSize = kFontSize;
    const platform::PaintedText painted = platform::TextPainter::Paint(*font, drawing);
    if (!painted.bitmap) return nullptr;
    // Two extra pixels on each side make room for the rim, which reaches two pixels out from the
    // glyphs.
    const int width = painted.bitmap->Width() + 4;
    const int height = painted.bitmap->Height() + 4;
    auto bitmap = platform::Bitmap::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float rim = 0;
            float body = 0;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int sx = x - 2 + dx;
                    const int sy = y - 2 + dy;
                    if (sx < 0 || sy < 0 || sx >= painted.bitmap->Width() || sy >= painted.bitmap->Height()) continue;
                    const float a = painted.bitmap->PixelAt(sx, sy).a;
                    rim = std::max(rim, a);
                    if (dx == 0 && dy == 0) body = a;
                }
            }
            platform::Color face = platform::Color::White();
            if (gradient) {
                const float t = static_cast<float>(y) / static_cast<float>(height - 1);
                face = {kEpicColor.r + (1 - kEpicColor.r) * t, kEpicColor.g + (1 - kEpicColor.g) * t, kEpicColor.b + (1 - kEpicColor.b) * t, 1};
            }
            // Rim is the strongest alpha in the 5 by 5 square, body the alpha at its centre. Two
            // pixels outside a solid stroke body is 0 and rim 1, giving the dark colour at alpha
            // 0.9; inside the stroke body is 1 and the face shows alone.
            const platform::Color colour{face.r * body + (1 - body) * 0.12f, face.g * body + (1 - body) * 0.1f,
                                         face.b * body + (1 - body) * 0.14f, std::max(rim * 0.9f, body)};
            bitmap->SetPixel(x, y, colour);
        }
    }
    return platform::SpriteFrame::WholeBitmap("damage_font", bitmap);
}

}  // namespace

platform::SpriteRenderer* DamageFont::Renderer() {
    auto* renderer = GetComponent<platform::SpriteRenderer>();
    // The renderer is made on first use and only then given the sorting order; one already on the
    // object keeps its own.
    if (renderer == nullptr) {
        renderer = &Owner().AddComponent<platform::SpriteRenderer>();
        renderer->SetSortingOrder(kSortingOrder);
    }
    return renderer;
}

void DamageFont::Init(float endTime) { _endTime = endTime; }

void DamageFont::Show(Actor::WorldHpBar& hpBar, int64_t value, DamageFontType type) {
    // Called before the fields below are overwritten, so the panel still sees the state left by
    // the previous showing.
    if (DamageFontPanel* panel = DamageFontPanel::Instance()) panel->OnDamageFontShow(*this);
    _elapsedTime = 0;
    IsActive = true;
    _detachParent = false;
    // A borrowed pointer that SetPosition() reads again on each update, so the bar must live until
    // OnDetachParent() is called or the number stops updating.
    HpBar = &hpBar;
    Owner().SetActive(true);
    const platform::Vector3 barPosition = hpBar.Group().Position();
    GetTransform().SetPosition({barPosition.x, barPosition.y, -10});
    if (static_cast<int32_t>(type) >= 1 && static_cast<int32_t>(type) <= 6) {
        ShowTextFont(value, type);
    } else {
        platform::Log::Error("DamageFontType " + std::to_string(static_cast<int32_t>(type)) + " not implemented.");
    }
}

void DamageFont::ShowTextFont(int64_t value, DamageFontType type) {
    const FontLook look = LookOf(type);
    _text = Formatted(look.format, value);
    _scale = look.scale;
    _color = look.color;
    _vertexGradient = type == DamageFontType::CharacterHitDamage;
    platform::SpriteRenderer* renderer = Renderer();
    renderer->SetSprite(PaintNumber(_text, _vertexGradient));
    renderer->SetColor(_color);
    // The sprite's pixels per unit stay the renderer's; the number's size is its local scale.
    GetTransform().SetLocalScale({_scale * 100 / kTextPixelsPerUnit, _scale * 100 / kTextPixelsPerUnit, 1});
    // Drawn once per showing, and before SetPosition() uses it; a new draw on each update would
    // make the number jump about.
    _targetEndAddPos = {static_cast<float>(ThreadLocalRandom::Range(static_cast<double>(DamageFontRangeX.x), DamageFontRangeX.y)),
                        static_cast<float>(ThreadLocalRandom::Range(static_cast<double>(DamageFontRangeY.x), DamageFontRangeY.y))};
    SetPosition();
}

void DamageFont::SetPosition() {
    // An empty curve counts as 0, which leaves the number at its base on that axis.
    const float cx = CurveX.keys.empty() ? 0 : CurveX.Evaluate(_elapsedTime);
    const float cy = CurveY.keys.empty() ? 0 : CurveY.Evaluate(_elapsedTime);
    if (!_detachParent && HpBar != nullptr) {
        const platform::Vector3 bar = HpBar->Group().Position();
        _targetWorldPos = {bar.x, bar.y};
    }
    // With the bar at x 3, AddPos.x 0, an end offset of 0.4 and a curve value of 0.5, x is 3 + 0.5
    // * 0.4 = 3.2. Clamping holds an overshooting curve within the drawn offset.
    const platform::Vector2 position{AddPos.x + _targetWorldPos.x + std::clamp(cx, 0.0f, 1.0f) * _targetEndAddPos.x,
                                     AddPos.y + _targetWorldPos.y + std::clamp(cy, 0.0f, 1.0f) * _targetEndAddPos.y};
    GetTransform().SetPosition({position.x, position.y, -10});
}

void DamageFont::UpdateFont(float deltaTime) {
    _elapsedTime += deltaTime;
    // A time equal to _endTime still counts as running. Expiry only clears IsActive; unlike
    // ForceEnd(), it does not notify the panel.
    if (_elapsedTime > _endTime) {
        IsActive = false;
    } else {
        SetPosition();
    }
}

void DamageFont::ForceEnd() {
    IsActive = false;
    if (DamageFontPanel* panel = DamageFontPanel::Instance()) panel->OnDamageFontEnd(*this);
}

// HpBar keeps its value but SetPosition() no longer reads it, so call this before the bar is
// destroyed. Show() attaches again.
void DamageFont::OnDetachParent() { _detachParent = true; }

}  // namespace QARVO::Play::View
