#pragma once

#include <memory>
#include <vector>

#include "lobby/screens/pass/season_pass_reward_element.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_list.h"

namespace QARVO::StaticData {
class SeasonPassInfo;
}

namespace QARVO::Lobby::Pass {

// The season pass reward track: a horizontal list with one cell per level and a progress bar laid
// along the cells behind them. The first draw fades the cells in and the list then slides to the
// first level with something left to claim; redraws keep the scroll position.
class SeasonPassRewardView : public platform::Component, public platform::IVirtualListDataSource {
public:
    void Show(std::shared_ptr<const Model::DB::SeasonPass> seasonPass, const StaticData::SeasonPassInfo& seasonPassInfo);
    void RefreshView(std::shared_ptr<const Model::DB::SeasonPass> seasonPass, bool fadeIn);
    void SetSlider(const StaticData::SeasonPassInfo& seasonPassInfo);
    // The index the track jumps to: the level reached, pulled back to the lowest level with an
    // unclaimed row.
    static int FirstJumpIndex(const Model::DB::SeasonPass& seasonPass, const std::vector<const StaticData::SeasonPassRewardInfo*>& rows);

    int GetNumberOfCells(platform::VirtualList& scroller) override;
    float GetCellViewSize(platform::VirtualList& scroller, int dataIndex) override;
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int cellIndex) override;

    platform::VirtualList* Scroller() const { return _scroller.Get(); }
    platform::Slider* Bar() const { return _slider.Get(); }
    int JumpedTo() const { return jumpedTo_; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_scroller", &SeasonPassRewardView::_scroller, platform::Need::Required)
            .Reference("_sliderRect", &SeasonPassRewardView::_sliderRect)
            .Reference("_slider", &SeasonPassRewardView::_slider)
            .Reference("_buyPassPointTrans", &SeasonPassRewardView::_buyPassPointTrans)
            .Reference("_cellTemplate", &SeasonPassRewardView::_cellTemplate, platform::Need::Required)
            .Value("_fadeInTime", &SeasonPassRewardView::_fadeInTime);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::FrameRoutine JumpToData(int dataIdx);

    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<platform::RectTransform> _sliderRect;
    platform::Ref<platform::Slider> _slider;
    platform::Ref<platform::RectTransform> _buyPassPointTrans;
    platform::Ref<SeasonPassRewardElement> _cellTemplate;
    std::vector<const StaticData::SeasonPassRewardInfo*> _datas;
    bool _fadeIn = false;
    float _cellSize = 0;
    platform::Sequence _sequence;
    std::shared_ptr<const Model::DB::SeasonPass> _seasonPass;
    float _fadeInTime = 0.2f;
    int jumpedTo_ = -1;
};

}  // namespace QARVO::Lobby::Pass
