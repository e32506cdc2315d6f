#pragma once

#include <cstdint>
#include <memory>

#include "lobby/screens/pass/growth_found_reward_view.h"
#include "ui/popup/base_popup.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::StaticData {
class SeasonPassInfo;
}

namespace QARVO::Lobby::Shop {

// One page of the growth fund as a reward track under the account's level. Like the season pass it
// closes at once when no season runs.
class GrowthFoundPopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "GrowthFoundPopup";
    static inline GrowthFoundPopup* Instance = nullptr;

    // Fire-and-forget.
    static void Show(uint8_t page);

    void SetData(uint8_t page);
    void OnGrowthFoundReceive();
    void OnPurchase();

    Pass::GrowthFoundRewardView* RewardView() const { return _rewardView.Get(); }

    const EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_accountLevel", &GrowthFoundPopup::_accountLevel)
            .Reference("_rewardView", &GrowthFoundPopup::_rewardView, platform::Need::Required);
    }

protected:
    void OnDestroy() override;

private:
    static platform::Task<void> Open(uint8_t page);
    void ReloadTrack();

    // Stands in for the lobby's account element: the account level.
    platform::Ref<::QvText> _accountLevel;
    platform::Ref<Pass::GrowthFoundRewardView> _rewardView;
    const StaticData::SeasonPassInfo* _seasonPassInfo = nullptr;
    std::shared_ptr<Model::DB::GrowthFound> _growthFound;
};

}  // namespace QARVO::Lobby::Shop
