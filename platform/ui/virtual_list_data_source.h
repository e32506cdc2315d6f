#pragma once

namespace platform {

class VirtualList;
class VirtualListCell;

// What a virtualised list asks of the screen that fills it. The list asks for the count and the
// sizes when it reloads, and for a cell whenever a data index comes into view; the source takes the
// cell from the list's pool (VirtualList::GetCellView), fills it for that index and returns it.
class IVirtualListDataSource {
public:
    virtual ~IVirtualListDataSource() = default;

    virtual int GetNumberOfCells(VirtualList& scroller) = 0;
    // The cell's length along the list's scrolling axis, in UI units.
    virtual float GetCellViewSize(VirtualList& scroller, int dataIndex) = 0;
    // `cellIndex` equals `dataIndex`: lists do not loop. nullptr leaves that place empty.
    virtual VirtualListCell* GetCellView(VirtualList& scroller, int dataIndex, int cellIndex) = 0;
};

}  // namespace platform
