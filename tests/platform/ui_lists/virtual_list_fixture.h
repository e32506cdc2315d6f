#pragma once

#include <string>

#include "platform/ui/templates/component_types.h"
#include "platform/ui/virtual_list.h"
#include "scroll_view_fixture.h"

namespace ui_lists_test {

// A cell that counts how many of its kind exist, so tests can see how many objects a list holds.
class CountingCell : public platform::VirtualListCell {
public:
    CountingCell() { ++alive; }
    ~CountingCell() override { --alive; }

    void RefreshCellView() override { ++refreshes; }

    static inline int alive = 0;
    int shown = -1;
    int generation = 0;
    int refreshes = 0;
};

// Rows of one size, each cell told its index and the data's generation.
class RowSource : public platform::IVirtualListDataSource {
public:
    int GetNumberOfCells(platform::VirtualList&) override { return count; }
    float GetCellViewSize(platform::VirtualList&, int) override { return size; }
    platform::VirtualListCell* GetCellView(platform::VirtualList& list, int dataIndex, int) override {
        auto* cell = static_cast<CountingCell*>(list.GetCellView(*cellTemplate));
        cell->Owner().SetActive(true);
        cell->Owner().SetName("Row" + std::to_string(dataIndex));
        cell->shown = dataIndex;
        cell->generation = generation;
        return cell;
    }

    int count = 0;
    float size = 100;
    int generation = 0;
    const CountingCell* cellTemplate = nullptr;
};

// The vertical scroll view with a list on it and an inactive 400 x 100 cell template.
class VirtualListTest : public ScrollViewTest {
protected:
    VirtualListTest() {
        static const bool registered = [] {
            platform::ComponentTypes::Register<CountingCell>("CountingCell");
            return true;
        }();
        (void)registered;
        content->SetSizeDelta({0, 0});
        RectTransform& cellNode = Node("CellTemplate", *screen, {400, 100});
        source.cellTemplate = &cellNode.Owner().AddComponent<CountingCell>();
        cellNode.Owner().SetActive(false);
        baseline = CountingCell::alive;
        list = &viewport->Owner().AddComponent<platform::VirtualList>();
        list->SetDataSource(&source);
    }

    // The cell objects the list has made, live or waiting in its pool.
    int CellCopies() const { return CountingCell::alive - baseline; }
    static const CountingCell& AsRow(const platform::VirtualListCell& cell) { return static_cast<const CountingCell&>(cell); }

    RowSource source;
    platform::VirtualList* list = nullptr;
    int baseline = 0;
};

}  // namespace ui_lists_test
