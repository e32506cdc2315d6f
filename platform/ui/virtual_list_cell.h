#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

class VirtualList;

// Base of the cells a virtualised list shows. A list makes cells from a cell template (a node with
// a component derived from this) and keeps the ones scrolled out of view for reuse, so a cell shows
// one data index after another: everything it shows must be set again when its data source hands
// it out.
class VirtualListCell : public Component {
public:
    // The data index it shows; -1 while it waits in the list's pool.
    int DataIndex() const { return dataIndex_; }
    // Its place in the list's arrangement; the same as DataIndex, as lists do not loop.
    int CellIndex() const { return cellIndex_; }

    // Redraws the cell from its data; the list calls it for every live cell on RefreshActiveCellViews.
    virtual void RefreshCellView() {}

    // The cell's canvas group, added when it has none: what cells fade in with.
    CanvasGroup& GetCanvasGroup();

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>&) {}

private:
    friend class VirtualList;

    int dataIndex_ = -1;
    int cellIndex_ = -1;
    // The template the cell was made from: which cells the pool may hand out for a template.
    Ref<const VirtualListCell> madeFrom_;
};

}  // namespace platform
