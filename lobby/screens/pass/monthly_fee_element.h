/*
 * Declares the component for one monthly pass tier, whose product id and widgets are bound by name
 * through DeclareFields. The owner calls SetData to fill the widgets, and the reward button then
 * claims through the info that call stored.
 */
#pragma once

#include <string>
#include <vector>

#include "lobby/shell/common/grade_option_element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "ui/rewards/reward_element.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::StaticData {
class MonthlyFeeInfo;
}

namespace QARVO::Lobby::Pass {

// One monthly pass tier: its benefits (gold income, extra stamina, stat bonuses, in force for every
// player), its bundle, and its daily reward with the button that claims it once per daily reset.
class MonthlyFeeElement : public platform::Component {
public:
    void SetData();
    void OnClick_Reward();

    // Null before the first SetData and after one that finds no product or pass info.
    const StaticData::MonthlyFeeInfo* Info() const { return _monthlyFeeInfo; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The reward button and the daily cell are required because SetData dereferences them
        // without a check; the texts and list entries are tested before use and may be absent.
        fields.Value("_productId", &MonthlyFeeElement::_productId)
            .ReferenceList("_gradeOptionElements", &MonthlyFeeElement::_gradeOptionElements)
            .Reference("_goldIncomeText", &MonthlyFeeElement::_goldIncomeText)
            .Reference("_maxStaminaText", &MonthlyFeeElement::_maxStaminaText)
            .Reference("_dailyRewardElement", &MonthlyFeeElement::_dailyRewardElement, platform::Need::Required)
            .ReferenceList("_rewardElements", &MonthlyFeeElement::_rewardElements)
            .Reference("_rewardButton", &MonthlyFeeElement::_rewardButton, platform::Need::Required);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Selects the tier: the same component serves every tier and differs by this key alone.
    std::string _productId;
    // Matched by position with the info's Stats, so the order of the lines decides which stat each
    // one shows.
    std::vector<platform::Ref<Common::GradeOptionElement>> _gradeOptionElements;
    platform::Ref<::QvText> _goldIncomeText;
    platform::Ref<::QvText> _maxStaminaText;
    platform::Ref<QARVO::Common::UI::RewardElement> _dailyRewardElement;
    std::vector<platform::Ref<QARVO::Common::UI::RewardElement>> _rewardElements;
    platform::Ref<UI::QvButton> _rewardButton;
    // A plain pointer that this class never deletes; each SetData looks it up afresh.
    const StaticData::MonthlyFeeInfo* _monthlyFeeInfo = nullptr;
};

}  // namespace QARVO::Lobby::Pass
