/*
 * Fills one monthly pass tier from static data and sends the claim for its daily reward. SetData
 * resolves the product id to a product row, then to the monthly pass info, and keeps that info for
 * OnClick_Reward. It can be called again after a claim or purchase to bring the button and
 * received marks up to date.
 */
#include "lobby/screens/pass/monthly_fee_element.h"

#include "app/game_manager.h"
#include "data/static_data/monthly_fee_info.h"
#include "data/static_data/needed_row.h"
#include "data/static_data/product_info.h"
#include "data/store/static_info.h"
#include "lobby/screens/shop/shop_screen_neighbours.h"
#include "player/monthly_pass/monthly_fee_helper.h"
#include "ui/rewards/reward_element_helper.h"

namespace QARVO::Lobby::Pass {

void MonthlyFeeElement::Start() {
    if (UI::QvButton* button = _rewardButton.Get()) button->onClick.AddListener([this] { OnClick_Reward(); });
}

void MonthlyFeeElement::OnDestroy() {
    if (UI::QvButton* button = _rewardButton.Get()) button->onClick.RemoveAllListeners();
}

void MonthlyFeeElement::SetData() {
    const auto& products = StaticInfo::Instance().ProductInfo;
    const StaticData::ProductInfo* row = StaticData::NeededRow(products, _productId);
    _monthlyFeeInfo = row ? MonthlyFeeHelper::GetInfo(row->Key()) : nullptr;
    // Past this point row is non-null too, since the info is only looked up when the row was
    // found.
    if (_monthlyFeeInfo == nullptr) return;
    if (::QvText* gold = _goldIncomeText.Get()) gold->SetArgs({LocaleArg(static_cast<int32_t>(_monthlyFeeInfo->IncomeGold))});
    if (::QvText* stamina = _maxStaminaText.Get()) stamina->SetArgs({LocaleArg(static_cast<int32_t>(_monthlyFeeInfo->AddMaxStamina))});
    QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(_monthlyFeeInfo->EverydayRewardInfo, *_dailyRewardElement, true, false);
    QARVO::Common::UI::RewardElementHelper::SetRewardElements(row->FixedRewardInfo, _rewardElements, true, false, true);
    for (size_t i = 0; i < _gradeOptionElements.size() && i < _monthlyFeeInfo->Stats.size(); ++i) {
        if (Common::GradeOptionElement* line = _gradeOptionElements[i].Get()) line->SetData(_monthlyFeeInfo->Stats[i], true);
    }
    for (const auto& cell : _rewardElements) {
        if (cell) cell->SetReceived(true);
    }
    // One flag drives both widgets in opposite ways: when the reward is due the button is enabled
    // and the daily cell is unmarked, otherwise the reverse.
    const bool due = MonthlyFeeHelper::CanEverydayReward(*_monthlyFeeInfo, GameManager::Instance().ServerTime());
    _rewardButton->SetEnable(due, due);
    _dailyRewardElement->SetReceived(!due);
}

void MonthlyFeeElement::OnClick_Reward() {
    // A tap does nothing until SetData has found the info.
    if (_monthlyFeeInfo) Shop::ShopScreenNeighbours::RequestMonthlyFeeReward(_monthlyFeeInfo);
}

}  // namespace QARVO::Lobby::Pass
