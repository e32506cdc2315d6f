#pragma once

#include "data/static_data/random_reward_info.h"
#include "platform/ui/virtual_list_cell.h"
#include "ui/rewards/reward_element.h"
#include "ui/widgets/qv_text.h"

namespace UI {

// One row of a box's drop rates: the good, its name and its chance as a percentage with four
// decimals.
class RandomRewardProbabilityElement : public platform::VirtualListCell {
public:
    void SetData(const QARVO::StaticData::RandomItemSetInfo& set);
    // "{0:P4}" of the chance.
    static std::string ProbabilityText(double probability);

    QARVO::Common::UI::RewardElement* Reward() const { return _rewardElement.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_rewardElement", &RandomRewardProbabilityElement::_rewardElement, platform::Need::Required)
            .Reference("_name", &RandomRewardProbabilityElement::_name)
            .Reference("_probability", &RandomRewardProbabilityElement::_probability);
    }

private:
    platform::Ref<QARVO::Common::UI::RewardElement> _rewardElement;
    platform::Ref<QvText> _name;
    platform::Ref<QvText> _probability;
};

}  // namespace UI
