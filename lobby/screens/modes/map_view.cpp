/*
 * Shows a group's stages as a scrolling row of columns and keeps the selection marks of their
 * nodes up to date. MapView::Init must come first, as it registers the view as the list's data
 * source and measures a column; SetData then sorts the stages into _listDatas and reloads. The
 * list calls back into GetCellView, which hands a column's stages to a MapElementCol. Update
 * scrolls to the selected stage a little later, and nodes that subscribed are told when the
 * selection changes.
 */
#include "lobby/screens/modes/map_view.h"

#include <algorithm>
#include <string>

#include "data/static_data/needed_row.h"
#include "data/store/static_info.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::Modes {
namespace {

constexpr float kJumpViewportOffset = 0.2f;
constexpr double kNodeGrowSeconds = 0.5;

}  // namespace

// Cells are reused for other columns, so the nodes are emptied before the new stages are placed.
// Two stages with the same position share a node, and the later one wins.
void MapElementCol::SetData(const std::vector<const StaticData::MapDetailInfo*>& infos) {
    _infos = infos;
    for (const auto& node : _mapElements) {
        if (MapElement* element = node.Get()) element->SetNull();
    }
    for (const StaticData::MapDetailInfo* stage : _infos) {
        if (!stage) continue;
        MapElement* element = GetElement(stage->MapUI.MapNodePosType);
        if (!element) continue;
        element->Owner().SetActive(true);
        element->SetData(*stage);
        // Full size is restored first: a reused node may hold a partial scale from an unfinished
        // grow, and the tween is given only its start value, 0.
        element->Owner().GetTransform().SetLocalScale(platform::Vector3{1, 1, 1});
        platform::ScaleFrom(element->Owner(), 0, kNodeGrowSeconds).SetEase(platform::Ease::OutBack);
    }
}

MapElement* MapElementCol::GetElement(::MapNodePosType nodePosType) const {
    // The middle place is the fallback for any position other than Top and Bottom. A column with
    // only two nodes gives null for Bottom.
    size_t place = 1;
    if (nodePosType == ::MapNodePosType::Top) place = 0;
    if (nodePosType == ::MapNodePosType::Bottom) place = 2;
    return place < _mapElements.size() ? _mapElements[place].Get() : nullptr;
}

MapElement* MapElementCol::GetMapElement() const {
    if (_infos.empty() || !_infos.front()) return nullptr;
    return GetElement(_infos.front()->MapUI.MapNodePosType);
}

void MapView::Init() {
    if (platform::VirtualList* scroller = _scroller.Get()) scroller->SetDataSource(this);
    const MapElementCol* cell = _cellTemplate.Get();
    const auto* rect = cell ? cell->Owner().GetComponent<platform::RectTransform>() : nullptr;
    _cellSize = rect ? rect->Size().x : 0;
}

void MapView::SetData(::MapGroupType groupType) {
    const auto* columns = StaticInfo::Instance().SortedMapsByGroupType().Find(groupType);
    // A group without stages leaves the previous group and its columns untouched.
    if (!columns || columns->Size() == 0) return;
    _groupType = groupType;
    _listDatas.clear();
    std::vector<int32_t> numbers;
    for (const auto& column : columns->Keys()) numbers.push_back(column);
    // Sorted so that list order follows column number: keys 3, 1, 2 become indexes 2, 0, 1.
    std::sort(numbers.begin(), numbers.end());
    for (int32_t number : numbers) {
        const auto* stages = columns->Find(number);
        _listDatas.push_back(stages ? *stages : std::vector<const StaticData::MapDetailInfo*>());
    }
    if (platform::VirtualList* scroller = _scroller.Get()) scroller->ReloadData(0);
    // Delays the jump to the second Update from here: the first takes the counter from 1 to 0, the
    // second jumps and leaves it at -1, which means idle.
    jumpInFrames_ = 1;
}

void MapView::Update() {
    if (jumpInFrames_ < 0) return;
    if (jumpInFrames_-- > 0) return;
    const auto& selection = MyInfo::SelectedMapGroupIds();
    const auto found = selection.find(_groupType);
    // A group with no remembered selection passes an empty id, and JumpTo then doesn't scroll.
    JumpTo(found != selection.end() ? found->second : std::string());
}

platform::SceneObject* MapView::JumpTo(const std::string& mapId) {
    if (mapId.empty()) return nullptr;
    const auto& table = StaticInfo::Instance().MapDetailInfo;
    const StaticData::MapDetailInfo* stage = StaticData::NeededRow(table, mapId);
    platform::VirtualList* scroller = _scroller.Get();
    if (!stage || !scroller) return nullptr;
    // Column numbers start at 1 and indexes at 0, so column 5 is index 4. This matches _listDatas
    // only while a group's columns run from 1 without gaps. A column of 0 is clamped to index 0.
    const int index = std::max(0, stage->MapUI.Column - 1);
    scroller->JumpToDataIndex(index, kJumpViewportOffset, 0, true, 0);
    platform::VirtualListCell* cell = scroller->GetCellViewAtDataIndex(index);
    return cell ? &cell->Owner() : nullptr;
}

void MapView::Refresh() { OnClick_MapElement(); }

// Scrolls as well as looks up. The first column must already have a cell; otherwise this returns
// null and doesn't move the list.
MapElement* MapView::GetFirstMapElement() {
    platform::VirtualList* scroller = _scroller.Get();
    auto* column = scroller ? dynamic_cast<MapElementCol*>(scroller->GetCellViewAtDataIndex(0)) : nullptr;
    MapElement* node = column ? column->GetMapElement() : nullptr;
    if (node && node->Info()) JumpTo(node->Info()->Key());
    return node;
}

int MapView::GetNumberOfCells(platform::VirtualList&) { return static_cast<int>(_listDatas.size()); }

float MapView::GetCellViewSize(platform::VirtualList&, int) { return _cellSize; }

platform::VirtualListCell* MapView::GetCellView(platform::VirtualList& scroller, int dataIndex, int) {
    const MapElementCol* cellTemplate = _cellTemplate.Get();
    if (!cellTemplate || dataIndex < 0 || static_cast<size_t>(dataIndex) >= _listDatas.size()) return nullptr;
    auto* cell = dynamic_cast<MapElementCol*>(scroller.GetCellView(*cellTemplate));
    if (!cell) return nullptr;
    cell->Owner().SetActive(true);
    cell->Owner().SetName("MapElementCol_" + std::to_string(dataIndex));
    cell->SetData(_listDatas[static_cast<size_t>(dataIndex)]);
    return cell;
}

void MapView::SubscribeMapElement(MapElement* element) {
    // Subscribing again is harmless, as a node is kept only once. The pointers aren't owned, so a
    // node must unsubscribe before it is destroyed.
    if (std::find(selectionListeners_.begin(), selectionListeners_.end(), element) == selectionListeners_.end()) {
        selectionListeners_.push_back(element);
    }
}

void MapView::UnsubscribeMapElement(MapElement* element) {
    selectionListeners_.erase(std::remove(selectionListeners_.begin(), selectionListeners_.end(), element), selectionListeners_.end());
}

void MapView::OnClick_MapElement() {
    // A copy: a redraw may destroy nodes.
    const std::vector<MapElement*> listeners = selectionListeners_;
    for (MapElement* element : listeners) {
        // Looks the pointer up in the live list before using it, so a node that unsubscribed
        // during this loop is skipped and never dereferenced.
        if (std::find(selectionListeners_.begin(), selectionListeners_.end(), element) != selectionListeners_.end()) element->RefreshSelectedMark();
    }
}

}  // namespace QARVO::Lobby::Modes
