#pragma once

#include <vector>

#include "data/static_data/random_reward_info.h"
#include "platform/ui/virtual_list.h"
#include "platform/ui/virtual_list_data_source.h"
#include "ui/popup/base_popup.h"
#include "ui/reward_popups/random_reward_probability_element.h"

namespace UI {

// The item sets and drop rates of a random box, best grade first, in a virtualised list. A box
// without item sets closes the popup at once.
class RandomRewardProbabilityPopup : public BasePopup, public platform::IVirtualListDataSource {
public:
    static constexpr const char* Path = "RandomRewardProbabilityPopup";
    // The open popup; nullptr when none is.
    static inline RandomRewardProbabilityPopup* Instance = nullptr;

    static void Show(const QARVO::StaticData::RandomRewardInfo& randomRewardInfo);
    // The sets by grade, best first, then by sub key.
    static std::vector<const QARVO::StaticData::RandomItemSetInfo*> Sorted(std::vector<const QARVO::StaticData::RandomItemSetInfo*> sets);

    void SetData(const QARVO::StaticData::RandomRewardInfo& randomRewardInfo);
    const std::vector<const QARVO::StaticData::RandomItemSetInfo*>& ItemDatas() const { return _itemDatas; }

    int GetNumberOfCells(platform::VirtualList& scroller) override;
    float GetCellViewSize(platform::VirtualList& scroller, int dataIndex) override;
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int cellIndex) override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_scroller", &RandomRewardProbabilityPopup::_scroller, platform::Need::Required)
            .Reference("_cellTemplate", &RandomRewardProbabilityPopup::_cellTemplate, platform::Need::Required);
    }

protected:
    void OnDestroy() override;

private:
    static platform::Task<void> Open(std::string randomRewardId);

    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<RandomRewardProbabilityElement> _cellTemplate;
    std::vector<const QARVO::StaticData::RandomItemSetInfo*> _itemDatas;
    float _cellSize = 0;
};

}  // namespace UI
