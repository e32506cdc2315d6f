#pragma once

#include <memory>

#include "lobby/screens/pass/season_pass_reward_view.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "ui/popup/base_popup.h"
#include "ui/visual/remain_timer.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Shop {

// The running season of the pass: the level reached and the points towards the next, the time left,
// a button that buys points for jewels, and the reward track. Closes at once when no season runs.
class SeasonPassPopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "SeasonPassPopup";
    static inline SeasonPassPopup* Instance = nullptr;

    // Fire-and-forget.
    static void Show();

    void SetData();
    void SetPoint();
    void OnClick_BuyPassPoint();
    void ConfirmBuyPassPoint();

    void OnSeasonPassReceive();
    void OnPurchase();
    void OnSeasonPassPurchasePoint();

    const StaticData::SeasonPassInfo* SeasonPassInfo() const { return _seasonPassInfo; }
    Pass::SeasonPassRewardView* RewardView() const { return _rewardView.Get(); }

    const EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_buyPassPointButton", &SeasonPassPopup::_buyPassPointButton)
            .Reference("_level", &SeasonPassPopup::_level, platform::Need::Required)
            .Reference("_pointText", &SeasonPassPopup::_pointText, platform::Need::Required)
            .Reference("_slider", &SeasonPassPopup::_slider)
            .Reference("_rewardView", &SeasonPassPopup::_rewardView, platform::Need::Required)
            .Reference("_remainTimer", &SeasonPassPopup::_remainTimer);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static platform::Task<void> Open();
    // The player's record of the season, or none.
    std::shared_ptr<Model::DB::SeasonPass> PlayerRecord() const;
    void ReloadTrack();

    platform::Ref<platform::Button> _buyPassPointButton;
    platform::Ref<::QvText> _level;
    platform::Ref<::QvText> _pointText;
    platform::Ref<platform::Slider> _slider;
    platform::Ref<Pass::SeasonPassRewardView> _rewardView;
    platform::Ref<UI::RemainTimer> _remainTimer;
    const StaticData::SeasonPassInfo* _seasonPassInfo = nullptr;
    std::shared_ptr<Model::DB::SeasonPass> _seasonPass;
};

}  // namespace QARVO::Lobby::Shop
