/*
 * Collects the graphics that can be seen from the draw list, then tests them for layout faults and
 * returns the findings as node paths with a description. Run cuts each rectangle by its mask,
 * drops what is empty or transparent, and keeps the rest in drawing order. The screen-edge, text
 * and picture checks look at one graphic at a time, while the touch check compares pairs and
 * relies on that order to know what lies on top. Popup canvases are compared separately, by
 * sorting order.
 */
#include "platform/ui/layout_inspector.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/text_painter.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_node.h"

namespace platform {
namespace {

// Rounding in layouts and anchors leaves edges a fraction of a unit off; a unit or two is not a fault.
constexpr float kEdgeSlack = 2;
// Less of a touch area than a fingertip's edge is not worth reporting as covered.
constexpr float kSmallestCover = 8;
// Below this alpha a player sees nothing.
constexpr float kUnseenAlpha = 0.02f;

// A graphic the player sees: its rectangle in UI space, cut to what the masks above it leave.
struct Shown {
    // Points into Inspection's items_, so that vector must not change once the first Shown is
    // stored.
    const DrawItem* item;
    Rect area;
    const Canvas* canvas;
};

// The canvas whose batch draws `object`: the nearest root canvas, or nested one that sorts by itself.
const Canvas* BatchCanvasOf(const SceneObject& object) {
    // The search starts at the node itself. A nested canvas without override sorting is passed
    // over, since it does not sort by itself.
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        if (const Canvas* canvas = node->GetComponent<Canvas>(); canvas && (canvas->IsRootCanvas() || canvas->OverrideSorting())) return canvas;
    }
    return nullptr;
}

std::optional<Rect> VisibleArea(const DrawItem& item) {
    const RectTransform* rect = item.graphic->GetRectTransform();
    if (!rect) return std::nullopt;
    const Rect world = rect->WorldRect();
    if (world.IsEmpty()) return std::nullopt;
    if (!item.clip) return world;
    std::optional<Rect> cut = item.clip->Intersection(world);
    if (cut && cut->IsEmpty()) return std::nullopt;
    return cut;
}

// The two alphas multiply: 0.1 in a group at 0.1 gives 0.01, which is unseen, though neither alone
// would hide the graphic.
bool IsSeen(const DrawItem& item) { return item.graphic->Alpha() * item.group.alpha >= kUnseenAlpha; }

// Each edge of the inner rectangle may stick out by kEdgeSlack: against an outer left edge at 0,
// an inner one at -1.5 still counts as covered and one at -3 does not.
bool Covers(const Rect& outer, const Rect& inner) {
    return outer.XMin() <= inner.XMin() + kEdgeSlack && outer.YMin() <= inner.YMin() + kEdgeSlack &&
           outer.XMax() + kEdgeSlack >= inner.XMax() && outer.YMax() + kEdgeSlack >= inner.YMax();
}

bool IsWithin(const SceneObject& node, const SceneObject& ancestor) {
    for (const SceneObject* at = &node; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

std::string Number(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

class Inspection {
public:
    explicit Inspection(std::vector<LayoutFinding>& findings) : findings_(findings) {}

    void Run(const std::vector<const Canvas*>& popupCanvases, const std::vector<const SceneObject*>& openPanels) {
        panels_ = openPanels;
        items_ = BuildDrawList();
        for (const DrawItem& item : items_) {
            const std::optional<Rect> area = VisibleArea(item);
            if (!area || !IsSeen(item)) continue;
            shown_.push_back({&item, *area, BatchCanvasOf(item.graphic->Owner())});
        }
        const Rect screen{0, 0, Canvas::ScreenSize().x, Canvas::ScreenSize().y};
        for (size_t index = 0; index < shown_.size(); ++index) {
            const Shown& graphic = shown_[index];
            CheckOnScreen(graphic, screen);
            if (const auto* text = dynamic_cast<const Text*>(graphic.item->graphic)) CheckText(*text);
            if (const auto* image = dynamic_cast<const Image*>(graphic.item->graphic)) CheckPicture(*image, graphic);
        }
        CheckTouchAreas();
        CheckPopupLayers(popupCanvases);
    }

private:
    void Add(const SceneObject& widget, std::string fault) { findings_.push_back({NodePath(widget), std::move(fault)}); }

    void CheckOnScreen(const Shown& graphic, const Rect& screen) {
        // Covering the screen passes as well as lying inside it, which lets oversized backdrops
        // through. The area is already masked, so content clipped away does not count as outside.
        if (Covers(screen, graphic.area) || Covers(graphic.area, screen) || IsBand(graphic, screen)) return;
        Add(graphic.item->graphic->Owner(), "lies outside its canvas (" + Number(graphic.area.XMin()) + ", " + Number(graphic.area.YMin()) + " to " +
                                                Number(graphic.area.XMax()) + ", " + Number(graphic.area.YMax()) + " on a screen of " +
                                                Number(screen.width) + " x " + Number(screen.height) + ")");
    }

    // A picture without touch across the whole screen one way: its overhang lies past the edges.
    static bool IsBand(const Shown& graphic, const Rect& screen) {
        // On a screen 1000 wide, an Image without touch from x -50 to 1050 passes however far it
        // reaches past the top or bottom.
        if (graphic.item->graphic->RaycastTarget() || !dynamic_cast<const Image*>(graphic.item->graphic)) return false;
        const Rect& area = graphic.area;
        const bool acrossWidth = area.XMin() <= screen.XMin() + kEdgeSlack && area.XMax() + kEdgeSlack >= screen.XMax();
        const bool acrossHeight = area.YMin() <= screen.YMin() + kEdgeSlack && area.YMax() + kEdgeSlack >= screen.YMax();
        return acrossWidth || acrossHeight;
    }

    // A panel opened over the screen takes the touches of what lies below it on purpose.
    bool OpensOver(const SceneObject& coverer, const SceneObject& widget) const {
        // Holds only when the coverer is inside the panel and the widget is not, so two widgets of
        // the same panel are still checked against each other. Null panels are skipped.
        return std::any_of(panels_.begin(), panels_.end(), [&](const SceneObject* panel) {
            return panel && IsWithin(coverer, *panel) && !IsWithin(widget, *panel);
        });
    }

    void CheckText(const Text& text) {
        const RectTransform* rect = text.GetRectTransform();
        if (text.GetText().find_first_not_of(" \t\n") == std::string::npos) return;
        const std::shared_ptr<Font> font = text.EffectiveFont();
        if (!font) {
            Add(text.Owner(), "has no font to draw \"" + text.GetText() + "\" with");
            return;
        }
        // No null test is needed on rect: VisibleArea has already dropped graphics without a
        // RectTransform. This is the full box and not the masked area, so a half-scrolled text is
        // still measured against all of its room.
        const Rect box = rect->LocalRect();
        TextDrawing drawing;
        drawing.text = text.GetText();
        drawing.richText = text.RichText();
        drawing.fontSize = text.FontSize();
        drawing.lineSpacing = text.LineSpacing();
        drawing.alignment = text.Alignment();
        // Only wrapping text gets a wrap width; other text is measured without one, so a long line
        // can show up as wider than the box.
        if (text.HorizontalOverflow() == HorizontalWrapMode::Wrap) drawing.wrapWidth = box.width;
        const Vector2 block = TextPainter::Measure(*font, drawing);
        const float lineHeight = TextPainter::LineHeight(*font, text.FontSize(), text.LineSpacing());
        const std::string quoted = "\"" + text.GetText() + "\"";
        if (block.x > box.width + kEdgeSlack) {
            Add(text.Owner(), "text " + quoted + " overflows its box (" + Number(block.x) + " wide in " + Number(box.width) + ")");
            return;
        }
        if (lineHeight <= 0) return;
        const auto needed = static_cast<int>(std::ceil(block.y / lineHeight - 0.05f));
        const int fits = std::max(1, static_cast<int>(std::floor(box.height / lineHeight + 0.05f)));
        if (text.VerticalOverflow() == VerticalWrapMode::Truncate && needed > fits) {
            Add(text.Owner(), "text " + quoted + " is cut (" + std::to_string(needed) + " lines, its box shows " + std::to_string(fits) + ")");
        } else if (block.y > box.height + lineHeight / 2) {
            Add(text.Owner(), "text " + quoted + " overflows its box (" + Number(block.y) + " high in " + Number(box.height) + ")");
        }
    }

    // A plain rectangle in a colour of its own is a fill; a white one is a picture that did not come.
    void CheckPicture(const Image& image, const Shown& graphic) {
        const std::shared_ptr<const SpriteFrame>& sprite = image.Sprite();
        if (sprite) {
            if (sprite->Size().x < 1 || sprite->Size().y < 1 || sprite->Pixels().Width() < 1) Add(image.Owner(), "draws the empty sprite \"" + sprite->Name() + "\"");
            return;
        }
        const Color color = image.GetColor();
        // All three channels have to be near full, so a tinted box passes, as does a white one
        // over the whole screen. Alpha needs no test, as unseen graphics were dropped earlier.
        if (color.r > 0.98f && color.g > 0.98f && color.b > 0.98f && !Covers(graphic.area, Rect{0, 0, Canvas::ScreenSize().x, Canvas::ScreenSize().y})) {
            Add(image.Owner(), "shows a plain white box where its sprite is missing");
        }
    }

    // Whether a widget takes taps now.
    static bool TakesTaps(const SceneObject& node) {
        // One usable handler on the node is enough. Disabled ones are passed over, a Selectable
        // must also be interactable, and a handler that is not a Component does not count.
        bool handles = false;
        for (IPointerClickHandler* handler : node.GetComponents<IPointerClickHandler>()) {
            const auto* component = dynamic_cast<const Component*>(handler);
            if (!component || !component->IsActiveAndEnabled()) continue;
            const auto* selectable = dynamic_cast<const Selectable*>(handler);
            if (!selectable || selectable->IsInteractable()) handles = true;
        }
        return handles;
    }

    // A widget that takes taps, its area being that of the touch graphic on its own node; whatever takes
    // touches over it, drawn later on the same canvas and not part of it, covers it.
    void CheckTouchAreas() {
        // Keeps a node with several graphics from being reported again once a coverer was found
        // for it.
        std::map<const SceneObject*, bool> reported;
        for (size_t index = 0; index < shown_.size(); ++index) {
            const Shown& below = shown_[index];
            const SceneObject& widget = below.item->graphic->Owner();
            if (!IsTouchable(*below.item) || !TakesTaps(widget) || reported[&widget]) continue;
            // Later entries are drawn on top, so the search only looks forward, and it ends at the
            // first coverer.
            for (size_t above = index + 1; above < shown_.size(); ++above) {
                const Shown& over = shown_[above];
                const SceneObject& coverer = over.item->graphic->Owner();
                if (over.canvas != below.canvas || !IsTouchable(*over.item) || IsWithin(coverer, widget) || OpensOver(coverer, widget)) continue;
                const std::optional<Rect> overlap = over.area.Intersection(below.area);
                // Both sides must reach kSmallestCover: an overlap of 200 x 5 is passed over, one
                // of 8 x 8 is reported.
                if (!overlap || overlap->width < kSmallestCover || overlap->height < kSmallestCover) continue;
                Add(coverer, "covers the touch area of " + NodePath(widget) + " (" + Number(overlap->width) + " x " + Number(overlap->height) + ")");
                reported[&widget] = true;
                break;
            }
        }
    }

    static bool IsTouchable(const DrawItem& item) { return item.graphic->RaycastTarget() && item.group.blocksRaycasts; }

    void CheckPopupLayers(const std::vector<const Canvas*>& popupCanvases) {
        std::map<int, const Canvas*> byOrder;
        for (const Canvas* canvas : popupCanvases) {
            if (!canvas || !canvas->IsShown() || !canvas->Owner().ActiveInHierarchy()) continue;
            // emplace leaves the first canvas at an order in place, so with three popups at order
            // 10 the second and third are each reported against the first.
            const auto [at, fresh] = byOrder.emplace(canvas->SortingOrder(), canvas);
            if (!fresh) Add(canvas->Owner(), "is a popup at the layer of " + NodePath(at->second->Owner()) + " (order " + std::to_string(canvas->SortingOrder()) + ")");
        }
    }

    std::vector<LayoutFinding>& findings_;
    std::vector<DrawItem> items_;
    std::vector<Shown> shown_;
    std::vector<const SceneObject*> panels_;
};

}  // namespace

std::vector<LayoutFinding> LayoutInspector::Inspect(const std::vector<const Canvas*>& popupCanvases,
                                                    const std::vector<const SceneObject*>& openPanels) {
    std::vector<LayoutFinding> findings;
    Inspection(findings).Run(popupCanvases, openPanels);
    return findings;
}

std::string LayoutInspector::Describe(const std::vector<LayoutFinding>& findings) {
    std::string text;
    // No findings give an empty string; otherwise each line, the last included, ends in a newline.
    for (const LayoutFinding& finding : findings) text += finding.widget + ": " + finding.fault + "\n";
    return text;
}

}  // namespace platform
