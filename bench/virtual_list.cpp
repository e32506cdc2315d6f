/*
 * Times two operations on a virtual list: small scroll steps, and a reload that keeps the scroll
 * position. Each benchmark builds its ListScene before the timed loop, so creating the nodes and
 * the first load stay out of the measurement. The scene owns the RowSource, which the list asks
 * for the row count, the heights and the cells.
 */
#include <benchmark/benchmark.h>

#include "platform/scene/game_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/templates/component_types.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/virtual_list.h"

namespace {

using namespace platform;

class BenchCell : public VirtualListCell {
public:
    // Row indices start at 0, so -1 marks a cell that no row has been put into.
    int shown = -1;
};

// Ten thousand 100-high rows in a full-screen list: about twenty cells in view.
class RowSource : public IVirtualListDataSource {
public:
    int GetNumberOfCells(VirtualList&) override { return 10000; }
    float GetCellViewSize(VirtualList&, int) override { return 100; }
    VirtualListCell* GetCellView(VirtualList& list, int dataIndex, int) override {
        auto* cell = static_cast<BenchCell*>(list.GetCellView(*cellTemplate));
        cell->shown = dataIndex;
        return cell;
    }

    // GetCellView dereferences this, so it must be set before the list first loads.
    const BenchCell* cellTemplate = nullptr;
};

struct ListScene {
    ListScene() {
        // A static initializer runs once per process, so later scenes do not register the type
        // again.
        static const bool registered = [] {
            ComponentTypes::Register<BenchCell>("BenchCell");
            return true;
        }();
        (void)registered;
        RectTransform& screen = CreateUiNode("Screen", nullptr);
        screen.Owner().AddComponent<Canvas>();
        RectTransform& viewport = CreateUiNode("Scroll", &screen.Owner());
        viewport.StretchOverParent();
        viewport.Owner().AddComponent<RectMask>();
        RectTransform& content = CreateUiNode("Content", &viewport.Owner());
        // Both anchors lie at y = 1 and the pivot is on the same edge, so the content spans the
        // viewport's width and grows away from that edge.
        content.SetAnchorMin({0, 1});
        content.SetAnchorMax({1, 1});
        content.SetPivot({0.5f, 1});
        auto& scroll = viewport.Owner().AddComponent<ScrollRect>();
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
        RectTransform& cellNode = CreateUiNode("Cell", &screen.Owner());
        cellNode.SetSizeDelta({1080, 100});
        source.cellTemplate = &cellNode.Owner().AddComponent<BenchCell>();
        cellNode.Owner().SetActive(false);
        list = &viewport.Owner().AddComponent<VirtualList>();
        list->SetDataSource(&source);
        list->ReloadData();
    }

    GameLoop loop;
    RowSource source;
    VirtualList* list = nullptr;
};

// One scroll step of a little over a third of a row, so that most steps bring a row in and send
// one out; wraps to the top at the end.
void BM_VirtualListScrollStep(benchmark::State& state) {
    ListScene scene;
    float position = 0;
    for (auto _ : state) {
        position += 37;
        if (position > scene.list->ScrollSize()) position = 0;
        scene.list->SetScrollPosition(position);
        // From 0 the positions run 37, 74, 111, which asks for rows 0, 0 and 1.
        benchmark::DoNotOptimize(scene.list->GetCellViewAtDataIndex(static_cast<int>(position / 100)));
    }
}
BENCHMARK(BM_VirtualListScrollStep);

void BM_VirtualListReloadKeepingPosition(benchmark::State& state) {
    ListScene scene;
    scene.list->SetNormalizedScrollPosition(0.5f);
    for (auto _ : state) {
        // The argument is evaluated before the call, so the position is read before the reload can
        // change it.
        scene.list->ReloadData(scene.list->NormalizedScrollPosition());
        scene.list->RefreshActiveCellViews();
    }
}
BENCHMARK(BM_VirtualListReloadKeepingPosition);

}  // namespace
