#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/render/pixel_rect.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_library.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"

using namespace platform;

namespace {

constexpr int kImages = 500;
constexpr int kTexts = 200;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr const char* kSprites[] = {"demo/coin", "demo/star", "demo/panel", "demo/box", "demo/ring"};

// How the offscreen target draws: as it did before it kept anything (every scaled copy stretched anew,
// every frame drawn), with stretched copies kept, with those and unchanged frames left undrawn too, as
// the game's window draws, or with all that and a changed frame drawn again only where it changed.
enum class Drawing { StretchEveryCopy, KeepStretchedCopies, DrawOnlyChanges, RedrawChangedAreas };

// A full screen of visible widgets: a grid of 500 sprites (every fifth one a 9-slice) and 200 labels.
class CrowdedScreen {
public:
    explicit CrowdedScreen(Drawing drawing) : target_(RenderTarget::CreateOffscreen()), ui_(loop_, *target_) {
        target_->SetKeepStretchedCopies(drawing != Drawing::StretchEveryCopy);
        target_->SetSkipUnchangedFrames(drawing == Drawing::DrawOnlyChanges || drawing == Drawing::RedrawChangedAreas);
        target_->SetRedrawChangedAreasOnly(drawing == Drawing::RedrawChangedAreas);
        ui_.Attach();
        SceneObject& canvas = CreateUiNode("Canvas", nullptr).Owner();
        canvas.AddComponent<Canvas>();
        for (int i = 0; i < kImages; ++i) {
            RectTransform& rect = CreateUiNode("Image" + std::to_string(i), &canvas);
            rect.SetAnchorMin({0, 1});
            rect.SetAnchorMax({0, 1});
            rect.SetAnchoredPosition({30.0f + (i % 20) * 52.0f, -30.0f - (i / 20) * 52.0f});
            rect.SetSizeDelta({48, 48});
            Image& image = rect.Owner().AddComponent<Image>();
            image.SetSprite(SpriteLibrary::Find(kSprites[i % 5]));
            if (i % 5 == 2) image.SetType(ImageType::Sliced);
        }
        for (int i = 0; i < kTexts; ++i) {
            RectTransform& rect = CreateUiNode("Text" + std::to_string(i), &canvas);
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({0, 0});
            rect.SetAnchoredPosition({80.0f + (i % 5) * 210.0f, 40.0f + (i / 5) * 15.0f});
            rect.SetSizeDelta({200, 40});
            texts_.push_back(&rect.Owner().AddComponent<Text>());
            texts_.back()->SetText("Item " + std::to_string(i));
            texts_.back()->SetFontSize(26);
        }
    }

    void RunFrame() { loop_.RunFrames(1, kFrameSeconds); }
    // The share of the picture the last frame drew.
    double RedrawnShare() const {
        int64_t pixels = 0;
        for (const PixelRect& rect : target_->RedrawnArea()) pixels += rect.Area();
        return static_cast<double>(pixels) / (static_cast<double>(target_->Size().width) * target_->Size().height);
    }
    void Relabel(int frame) {
        for (size_t i = 0; i < texts_.size(); ++i) texts_[i]->SetText(std::to_string(frame * 1000 + static_cast<int>(i)));
    }

private:
    GameLoop loop_;
    std::unique_ptr<RenderTarget> target_;
    UiSystem ui_;
    std::vector<Text*> texts_;
};

void ScreenOfImagesAndTexts(benchmark::State& state) {
    CrowdedScreen screen(static_cast<Drawing>(state.range(0)));
    screen.RunFrame();
    double redrawn = 0;
    for (auto _ : state) {
        screen.RunFrame();
        redrawn += screen.RedrawnShare();
    }
    state.counters["frames/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["redrawn"] = benchmark::Counter(redrawn, benchmark::Counter::kAvgIterations);
}

// The worst case of counters ticking up: every label shows a new number each frame.
void ScreenWhoseTextsAllChange(benchmark::State& state) {
    CrowdedScreen screen(static_cast<Drawing>(state.range(0)));
    int frame = 0;
    double redrawn = 0;
    for (auto _ : state) {
        screen.Relabel(++frame);
        screen.RunFrame();
        redrawn += screen.RedrawnShare();
    }
    state.counters["frames/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["redrawn"] = benchmark::Counter(redrawn, benchmark::Counter::kAvgIterations);
}

void EachDrawing(benchmark::internal::Benchmark* bench) {
    bench->ArgName("drawing")->Unit(benchmark::kMillisecond);
    for (Drawing drawing :
         {Drawing::StretchEveryCopy, Drawing::KeepStretchedCopies, Drawing::DrawOnlyChanges, Drawing::RedrawChangedAreas}) {
        bench->Arg(static_cast<int>(drawing));
    }
}

}  // namespace

// drawing: 0 stretches every scaled copy anew (the reference), 1 keeps stretched copies, 2 also leaves
// unchanged frames undrawn, 3 also draws a changed frame again only where it changed. "redrawn" is the
// share of the picture a frame drew, on average.
BENCHMARK(ScreenOfImagesAndTexts)->Apply(EachDrawing);
BENCHMARK(ScreenWhoseTextsAllChange)->Apply(EachDrawing);
