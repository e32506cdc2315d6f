#pragma once

#include <functional>
#include <vector>

#include "data/static_data/fixed_reward_info.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/template_ref.h"
#include "ui/rewards/reward_element.h"

namespace QARVO::Common::UI {

// What new reward cells are made from: a cell template, or an existing cell that is copied.
struct RewardCellTemplate {
    const platform::TemplateRef* Template = nullptr;
    const RewardElement* Original = nullptr;

    // The new cell, active, under `parent`; nullptr when there is nothing to make it from.
    RewardElement* Create(platform::SceneObject* parent) const;
};

// Fills cells and rows of cells from a fixed reward. A row keeps its cells: it hides them all before
// each fill and activates those it uses, creating more when the reward needs them; cells are never
// destroyed here. `onClick`, when given, replaces the tooltip of box, item, consumable and money
// cells. Main thread only.
class RewardElementHelper {
public:
    using Cells = std::vector<platform::Ref<RewardElement>>;

    // One cell showing the last present of: box, item, consumable, money, account experience.
    static void SetRewardElementOnce(const QARVO::StaticData::FixedRewardInfo* info, RewardElement& element, bool isFullPopup,
                                     bool showLobby, std::function<void()> onClick = {});
    // Fills an existing row whose first cell is the template.
    static void SetRewardElements(const QARVO::StaticData::FixedRewardInfo* info, Cells& elements, bool isFullPopup, bool showLobby,
                                  bool isOrder, std::function<void()> onClick = {});
    // The row: `elements` extended (or a new list when none is given). A missing or empty reward hides
    // the given cells and gives a new, empty list.
    static Cells CreateRewardElements(const QARVO::StaticData::FixedRewardInfo* info, const RewardCellTemplate& cellTemplate,
                                      platform::SceneObject* parent, Cells* elements, const platform::TemplateRef* wrapperTemplate,
                                      float scale, bool isFullPopup, bool showLobby, bool isOrder, std::function<void()> onClick,
                                      bool useIncomeGold);
    // The cell at `index`, reused or made and appended, active and at `scale` (0: its own).
    static RewardElement* GetOrCreate(Cells& list, size_t index, const RewardCellTemplate& cellTemplate,
                                      platform::SceneObject* parent, const platform::TemplateRef* wrapperTemplate, float scale);
    static RewardElement* Create(const RewardCellTemplate& cellTemplate, platform::SceneObject* parent,
                                 const platform::TemplateRef* wrapperTemplate);
    // The gear tooltip for parts, runes and relics, the item tooltip for anything else.
    static void OnClickEquipment(platform::SceneObject& target, const ItemModel& item, bool isFullPopup, bool showLobby);
};

}  // namespace QARVO::Common::UI
