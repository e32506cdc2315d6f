#pragma once

#include <array>
#include <vector>

#include "data/static_data/map_detail_info.h"
#include "lobby/screens/modes/map_element.h"
#include "platform/ui/virtual_list.h"
#include "platform/ui/virtual_list_cell.h"
#include "platform/ui/virtual_list_data_source.h"
#include "ui/popup/base_ui.h"

namespace QARVO::Lobby::Modes {

// One column of the map: three node places (top, middle, bottom) for the column's stages.
class MapElementCol : public platform::VirtualListCell {
public:
    void SetData(const std::vector<const StaticData::MapDetailInfo*>& infos);
    MapElement* GetElement(::MapNodePosType nodePosType) const;
    // The node of the column's first stage.
    MapElement* GetMapElement() const;
    const std::vector<const StaticData::MapDetailInfo*>& Infos() const { return _infos; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_mapElements", &MapElementCol::_mapElements, platform::Need::Required);
    }

private:
    std::vector<platform::Ref<MapElement>> _mapElements;
    std::vector<const StaticData::MapDetailInfo*> _infos;
};

// The stages of one map group as a horizontal virtualised list of columns.
class MapView : public UI::BaseUI, public platform::IVirtualListDataSource {
public:
    void Init();
    void SetData(::MapGroupType groupType);
    // Brings the stage's column to a fifth of the view; nullptr for an unknown stage.
    platform::SceneObject* JumpTo(const std::string& mapId);
    // Every live node redraws its selected mark.
    void Refresh();
    MapElement* GetFirstMapElement();

    int GetNumberOfCells(platform::VirtualList& scroller) override;
    float GetCellViewSize(platform::VirtualList& scroller, int dataIndex) override;
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int cellIndex) override;

    ::MapGroupType GroupType() const { return _groupType; }
    const std::vector<std::vector<const StaticData::MapDetailInfo*>>& Columns() const { return _listDatas; }
    platform::VirtualList* Scroller() const { return _scroller.Get(); }

    // The nodes that redraw their selected mark when the selection changes.
    static void SubscribeMapElement(MapElement* element);
    static void UnsubscribeMapElement(MapElement* element);
    static void OnClick_MapElement();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_scroller", &MapView::_scroller, platform::Need::Required)
            .Reference("_cellTemplate", &MapView::_cellTemplate, platform::Need::Required);
    }

protected:
    void Update() override;

private:
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<MapElementCol> _cellTemplate;
    float _cellSize = 0;
    std::vector<std::vector<const StaticData::MapDetailInfo*>> _listDatas;
    ::MapGroupType _groupType = ::MapGroupType::Undefined;
    // Frames to wait before jumping to the group's selected stage; -1 when no jump is due.
    int jumpInFrames_ = -1;
    static inline std::vector<MapElement*> selectionListeners_;
};

}  // namespace QARVO::Lobby::Modes
