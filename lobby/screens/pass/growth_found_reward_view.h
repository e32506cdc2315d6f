#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "lobby/screens/pass/growth_found_element.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_list.h"

namespace QARVO::Lobby::Pass {

// The reward track of one growth fund page: a cell per account level in table order with a bar of
// the account level along them; the first draw fades the cells in and slides to the first level
// with something left to claim.
class GrowthFoundRewardView : public platform::Component, public platform::IVirtualListDataSource {
public:
    void Show(std::shared_ptr<const Model::DB::GrowthFound> growthFound, uint8_t page);
    void RefreshView(std::shared_ptr<const Model::DB::GrowthFound> growthFound, bool fadeIn);
    // The last reached row's level minus one, pulled back to the lowest unclaimed row's level minus
    // one; -1 (the first cell) when no row is reached.
    static int FirstJumpIndex(const Model::DB::GrowthFound& growthFound, const std::vector<const StaticData::GrowthFoundRewardInfo*>& rows,
                              int32_t accountLevel);

    int GetNumberOfCells(platform::VirtualList& scroller) override;
    float GetCellViewSize(platform::VirtualList& scroller, int dataIndex) override;
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int cellIndex) override;

    platform::VirtualList* Scroller() const { return _scroller.Get(); }
    int JumpedTo() const { return jumpedTo_; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_scroller", &GrowthFoundRewardView::_scroller, platform::Need::Required)
            .Reference("_sliderRect", &GrowthFoundRewardView::_sliderRect)
            .Reference("_slider", &GrowthFoundRewardView::_slider)
            .Reference("_cellTemplate", &GrowthFoundRewardView::_cellTemplate, platform::Need::Required)
            .Value("_fadeInTime", &GrowthFoundRewardView::_fadeInTime);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::FrameRoutine JumpToData(int dataIdx);
    static int32_t AccountLevel();

    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<platform::RectTransform> _sliderRect;
    platform::Ref<platform::Slider> _slider;
    platform::Ref<GrowthFoundElement> _cellTemplate;
    std::vector<const StaticData::GrowthFoundRewardInfo*> _datas;
    bool _fadeIn = false;
    float _cellSize = 0;
    platform::Sequence _sequence;
    std::shared_ptr<const Model::DB::GrowthFound> _growthFound;
    float _fadeInTime = 0.2f;
    int jumpedTo_ = -1;
};

}  // namespace QARVO::Lobby::Pass
