/*
 * Fills one list row with a reward cell, its name and its chance. The item id picks the branch:
 * ids containing "MoneyType" become a non-item currency, the rest an item model, and both branches
 * end in the same two text writes.
 */
#include "ui/reward_popups/random_reward_probability_element.h"

#include "data/vocabulary/item_type_helper.h"
#include "foundation/locale/code_locale_manager.h"
#include "platform/format/format.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/rewards/reward_element_helper.h"

namespace UI {

std::string RandomRewardProbabilityElement::ProbabilityText(double probability) { return platform::Format("{0:P4}", probability); }

void RandomRewardProbabilityElement::SetData(const QARVO::StaticData::RandomItemSetInfo& set) {
    using QARVO::Common::UI::RewardElementHelper;
    QARVO::Common::UI::RewardElement* cell = _rewardElement.Get();
    if (!cell) return;
    std::string name;
    // The currency is read from the id text: "MoneyType" together with "Stamina" gives Stamina,
    // and any other "MoneyType" id falls back to Gold.
    if (set.ItemId.find("MoneyType") != std::string::npos) {
        const NonItemType type = set.ItemId.find("Stamina") != std::string::npos ? NonItemType::Stamina : NonItemType::Gold;
        cell->SetData(type, 0, false);
        cell->SetCount(set.Count, set.MaxCount, true);
        cell->SetOnClick([type](platform::SceneObject& target) {
            TooltipHelper::ShowNonItemTooltip(platform::EnumToString(type), &target, type, true, false);
        });
        name = CodeLocaleManager::GetValue(ItemTypeHelper::GetLocaleName(type));
    } else {
        const ItemModel item(set.ItemId, 0, 1, set.Grade, 0, 0);
        cell->SetData(item);
        if (ItemTypeHelper::GetItemType(set.ItemId) == ItemType::Material) cell->SetCount(set.Count, set.MaxCount, true);
        // The click handler keeps its own copy of the item, because the local one is gone when a
        // click arrives.
        cell->SetOnClick([item](platform::SceneObject& target) { RewardElementHelper::OnClickEquipment(target, item, true, false); });
        name = cell->Name;
    }
    if (QvText* text = _name.Get()) text->SetText(name);
    if (QvText* text = _probability.Get()) text->SetText(ProbabilityText(set.Probability));
}

}  // namespace UI
