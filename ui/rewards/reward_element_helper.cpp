/*
 * Turns a reward record into a row of filled, tappable cells. CreateRewardElements walks boxes,
 * items, consumes, monies and account experience in that order, and takes a cell for each shown
 * entry from GetOrCreate, which reuses the list's cells before making new ones. SetRewardElements
 * does the same with the first existing cell as the pattern, and SetRewardElementOnce fills one
 * given cell. Taps open a tooltip that fits the kind of good, unless the caller passes its own
 * onClick.
 */
#include "ui/rewards/reward_element_helper.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "data/static_data/season_pass_tables.h"
#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "foundation/time/game_server_clock.h"
#include "platform/ui/templates/node_clone.h"
#include "player/helpers/money_type_helper.h"
#include "ui/helpers/tooltip_helper.h"

namespace QARVO::Common::UI {
namespace {

using QARVO::StaticData::FixedRewardInfo;
using QARVO::StaticData::RandomBoxModel;

// A tap that runs onClick when there is one, else `fallback`.
RewardElement::ClickAction TapOr(const std::function<void()>& onClick, RewardElement::ClickAction fallback) {
    if (onClick) return [onClick](platform::SceneObject&) { onClick(); };
    return fallback;
}

// False for a missing table as well as a missing row, so an unknown box takes no place in a row.
bool KnownBox(const RandomBoxModel& box) {
    const auto& table = StaticInfo::Instance().RandomRewardInfo;
    return table && (*table)[box.Key] != nullptr;
}

RewardElement::ClickAction BoxTooltip(const std::string& key, bool isFullPopup, bool showLobby) {
    // Captures by value, as the tap comes long after the caller's reward data may be gone. The
    // tapped cell arrives as `target`, which the tooltip points at.
    return [key, isFullPopup, showLobby](platform::SceneObject& target) {
        TooltipHelper::ShowRandomBoxTooltip(key, &target, isFullPopup, showLobby);
    };
}

RewardElement::ClickAction GearTooltip(const ItemModel& item, bool isFullPopup, bool showLobby) {
    return [item, isFullPopup, showLobby](platform::SceneObject& target) {
        RewardElementHelper::OnClickEquipment(target, item, isFullPopup, showLobby);
    };
}

RewardElement::ClickAction ItemTooltipOf(const std::string& id, bool isFullPopup, bool showLobby) {
    return [id, isFullPopup, showLobby](platform::SceneObject& target) { TooltipHelper::ShowTooltip(id, &target, isFullPopup, showLobby); };
}

RewardElement::ClickAction NonItemTooltip(NonItemType type, bool isFullPopup, bool showLobby) {
    return [type, isFullPopup, showLobby](platform::SceneObject& target) {
        TooltipHelper::ShowNonItemTooltip(platform::EnumToString(type), &target, type, isFullPopup, showLobby);
    };
}

bool IsEmpty(const FixedRewardInfo* info) { return !info || info->IsEmpty(); }

std::vector<std::shared_ptr<ItemModel>> OrderedItems(const QARVO::StaticData::RewardInfo& reward, bool isOrder) {
    // Works on a copy, so sorting leaves the reward record as it was. An absent list counts as an
    // empty one.
    std::vector<std::shared_ptr<ItemModel>> items = reward.Items.value_or(std::vector<std::shared_ptr<ItemModel>>{});
    // Must come before the sort, whose comparison dereferences both pointers.
    std::erase(items, nullptr);
    if (isOrder) {
        // Highest grade first, then the higher item type value. Items equal in both keep the order
        // of the record, since the sort is stable.
        std::stable_sort(items.begin(), items.end(), [](const auto& left, const auto& right) {
            if (left->Grade != right->Grade) return left->Grade > right->Grade;
            return ItemTypeHelper::GetItemType(left->Id) > ItemTypeHelper::GetItemType(right->Id);
        });
    }
    return items;
}

std::vector<ConsumeModel> OrderedConsumes(const QARVO::StaticData::RewardInfo& reward, bool isOrder) {
    std::vector<ConsumeModel> consumes = reward.Consumes.value_or(std::vector<ConsumeModel>{});
    if (isOrder) {
        std::stable_sort(consumes.begin(), consumes.end(), [](const ConsumeModel& left, const ConsumeModel& right) {
            return ItemTypeHelper::GetItemType(left.Id) > ItemTypeHelper::GetItemType(right.Id);
        });
    }
    return consumes;
}

std::vector<MoneyModel> OrderedMonies(const QARVO::StaticData::RewardInfo& reward, bool isOrder) {
    std::vector<MoneyModel> monies = reward.Monies.value_or(std::vector<MoneyModel>{});
    if (isOrder) {
        // Monies go up by type value, unlike items and consumes, which go down.
        std::stable_sort(monies.begin(), monies.end(), [](const MoneyModel& left, const MoneyModel& right) { return left.Type < right.Type; });
    }
    return monies;
}

// Cells made from one template, or copied from one cell, would all carry its name: the node that
// holds a new cell in its row (the cell, or its wrapper) takes its place in the row after that name,
// so that each cell has a path of its own.
void NameAfterPlace(RewardElement& cell, const platform::SceneObject* parent, size_t index) {
    // Climbs from the cell to the node directly under `parent`. With a wrapper named "Slot" at
    // index 2, the wrapper becomes "Slot_2" and the cell inside keeps its name.
    platform::SceneObject* placed = &cell.Owner();
    while (placed->Parent() && placed->Parent() != parent) placed = placed->Parent();
    placed->SetName(placed->Name() + "_" + std::to_string(index));
}

bool SeasonPassRuns() { return QARVO::StaticData::SeasonPassInfo::GetCurrentSeasonPass(GameServerClock::Current()) != nullptr; }

}  // namespace

// A template takes precedence over an original to copy, and the original is not tried if
// instantiating the template fails. With neither set the result is null, which callers must check.
RewardElement* RewardCellTemplate::Create(platform::SceneObject* parent) const {
    RewardElement* cell = nullptr;
    if (Template) {
        cell = Template->Instantiate<RewardElement>(parent);
    } else if (Original) {
        cell = platform::CloneWithComponent(*Original, parent);
    }
    // A copy may come from a cell that is hidden at the moment, so the new one is switched on
    // explicitly.
    if (cell) cell->Owner().SetActive(true);
    return cell;
}

// The blocks are not exclusive: each kind that is present fills the cell again, so the last one
// wins. A reward with an item and some gold ends up showing the gold, with the gold's tap action.
// An empty reward leaves the cell untouched.
void RewardElementHelper::SetRewardElementOnce(const FixedRewardInfo* info, RewardElement& element, bool isFullPopup, bool showLobby,
                                               std::function<void()> onClick) {
    if (IsEmpty(info)) return;
    const QARVO::StaticData::RewardInfo& reward = info->RewardInfo;
    if (info->RandomBoxes && !info->RandomBoxes->empty()) {
        const RandomBoxModel& box = info->RandomBoxes->front();
        element.SetData(box);
        element.SetOnClick(TapOr(onClick, BoxTooltip(box.Key, isFullPopup, showLobby)));
    }
    if (reward.Items && !reward.Items->empty() && reward.Items->front()) {
        const ItemModel& item = *reward.Items->front();
        element.SetData(item);
        element.SetOnClick(TapOr(onClick, GearTooltip(item, isFullPopup, showLobby)));
    }
    if (reward.Consumes && !reward.Consumes->empty()) {
        const ConsumeModel& consume = reward.Consumes->front();
        element.SetData(consume);
        element.SetOnClick(TapOr(onClick, ItemTooltipOf(consume.Id, isFullPopup, showLobby)));
    }
    if (reward.Monies && !reward.Monies->empty()) {
        const MoneyModel& money = reward.Monies->front();
        element.SetData(money, true);
        element.SetOnClick(TapOr(onClick, NonItemTooltip(MoneyTypeHelper::GetNonItemType(money.Type), isFullPopup, showLobby)));
    }
    if (reward.AccountExp > 0) {
        element.SetData(NonItemType::AccountExp, reward.AccountExp, false);
        // Account experience keeps its own tooltip even when the caller passes onClick;
        // CreateRewardElements does the same.
        element.SetOnClick(NonItemTooltip(NonItemType::AccountExp, isFullPopup, showLobby));
    }
}

void RewardElementHelper::SetRewardElements(const FixedRewardInfo* info, Cells& elements, bool isFullPopup, bool showLobby,
                                            bool isOrder, std::function<void()> onClick) {
    RewardElement* first = elements.empty() ? nullptr : elements.front().Get();
    if (!first) return;
    // The first cell is both the pattern for new cells and slot 0 of the list, so it is filled
    // too. Its parent and its x scale are passed on, so added cells match it.
    const RewardCellTemplate cellTemplate{nullptr, first};
    CreateRewardElements(info, cellTemplate, first->Owner().Parent(), &elements, nullptr, first->Owner().GetTransform().LocalScale().x,
                         isFullPopup, showLobby, isOrder, std::move(onClick), true);
}

RewardElementHelper::Cells RewardElementHelper::CreateRewardElements(const FixedRewardInfo* info, const RewardCellTemplate& cellTemplate,
                                                                     platform::SceneObject* parent, Cells* elements,
                                                                     const platform::TemplateRef* wrapperTemplate, float scale,
                                                                     bool isFullPopup, bool showLobby, bool isOrder,
                                                                     std::function<void()> onClick, bool useIncomeGold) {
    // Hides the whole row before the empty check, so an empty reward clears what was shown.
    // GetOrCreate turns reused cells back on, and surplus ones stay hidden: five cells and a
    // reward of three leave two off.
    if (elements) {
        for (const auto& cell : *elements) {
            if (cell) cell->Owner().SetActive(false);
        }
    }
    if (IsEmpty(info)) return {};
    Cells made;
    // Without a caller's list the cells gather in `made`. With one, new cells are added to that
    // list, and the return value is a copy of it that includes hidden surplus cells.
    Cells& list = elements ? *elements : made;
    size_t index = 0;
    // Takes the next place in the row. It must run once per shown entry, after the checks that
    // skip an entry, or the row would get a blank cell.
    auto next = [&]() { return GetOrCreate(list, index++, cellTemplate, parent, wrapperTemplate, scale); };
    const QARVO::StaticData::RewardInfo& reward = info->RewardInfo;
    for (const RandomBoxModel& box : info->RandomBoxes.value_or(std::vector<RandomBoxModel>{})) {
        if (!KnownBox(box)) continue;
        if (RewardElement* cell = next()) {
            cell->SetOnClick(TapOr(onClick, BoxTooltip(box.Key, isFullPopup, showLobby)));
            cell->SetData(box);
        }
    }
    for (const auto& item : OrderedItems(reward, isOrder)) {
        // An item with Count 3 takes three cells, one per unit; a Count of zero or less takes
        // none.
        for (int32_t unit = 0; unit < item->Count; ++unit) {
            if (RewardElement* cell = next()) {
                cell->SetOnClick(TapOr(onClick, GearTooltip(*item, isFullPopup, showLobby)));
                cell->SetData(*item);
            }
        }
    }
    for (const ConsumeModel& consume : OrderedConsumes(reward, isOrder)) {
        // Consumes that do not stack get no cell here.
        if (!ItemTypeHelper::IsStackableItem(consume.Id)) continue;
        if (RewardElement* cell = next()) {
            cell->SetOnClick(TapOr(onClick, ItemTooltipOf(consume.Id, isFullPopup, showLobby)));
            cell->SetData(consume);
        }
    }
    for (const MoneyModel& money : OrderedMonies(reward, isOrder)) {
        if (money.Value <= 0) continue;
        if (RewardElement* cell = next()) {
            // Season points wait for a season: the cell keeps its place in the row, hidden.
            if (money.Type == MoneyType::SeasonPoint && !SeasonPassRuns()) cell->Owner().SetActive(false);
            // The fill does not touch the cell's own active state, so a season point cell hidden
            // just above stays hidden.
            cell->SetData(money, useIncomeGold);
            cell->SetOnClick(TapOr(onClick, NonItemTooltip(MoneyTypeHelper::GetNonItemType(money.Type), isFullPopup, showLobby)));
        }
    }
    if (reward.AccountExp > 0) {
        if (RewardElement* cell = next()) {
            // The income flag has no effect here, since the fill applies it to Gold alone.
            cell->SetData(NonItemType::AccountExp, reward.AccountExp, useIncomeGold);
            cell->SetOnClick(NonItemTooltip(NonItemType::AccountExp, isFullPopup, showLobby));
        }
    }
    return list;
}

RewardElement* RewardElementHelper::GetOrCreate(Cells& list, size_t index, const RewardCellTemplate& cellTemplate,
                                                platform::SceneObject* parent, const platform::TemplateRef* wrapperTemplate, float scale) {
    // A slot can exist while its cell is gone; both that case and an index past the end lead to a
    // new cell.
    RewardElement* cell = index < list.size() ? list[index].Get() : nullptr;
    if (!cell) {
        cell = Create(cellTemplate, parent, wrapperTemplate);
        if (!cell) return nullptr;
        // Done just for new cells: renaming a reused one would add another suffix on each refresh.
        NameAfterPlace(*cell, parent, index);
        if (index < list.size()) {
            // Refills the dead slot in place, so the cells after it keep their indexes.
            list[index] = platform::Ref<RewardElement>(cell);
        } else {
            list.emplace_back(cell);
        }
    }
    cell->Owner().SetActive(true);
    platform::Transform& transform = cell->Owner().GetTransform();
    // Zero means keep the cell's own x scale. The value goes to all three axes, so a cell at (0.8,
    // 1, 1) becomes 0.8 throughout.
    if (scale == 0) scale = transform.LocalScale().x;
    transform.SetLocalScale({scale, scale, scale});
    return cell;
}

RewardElement* RewardElementHelper::Create(const RewardCellTemplate& cellTemplate, platform::SceneObject* parent,
                                           const platform::TemplateRef* wrapperTemplate) {
    if (wrapperTemplate && wrapperTemplate->IsSet()) {
        // The wrapper becomes the cell's parent. If it cannot be made, the cell goes straight into
        // the row.
        if (platform::SceneObject* wrapper = wrapperTemplate->Instantiate(parent)) parent = wrapper;
    }
    return cellTemplate.Create(parent);
}

// Parts, runes and relics have tooltips that take the whole item, with its level and grade; other
// types fall back to the plain one, which knows just the id.
void RewardElementHelper::OnClickEquipment(platform::SceneObject& target, const ItemModel& item, bool isFullPopup, bool showLobby) {
    switch (ItemTypeHelper::GetItemType(item.Id)) {
        case ItemType::Parts: TooltipHelper::ShowEquipmentTooltip(item, &target, isFullPopup, showLobby); break;
        case ItemType::Rune: TooltipHelper::ShowRuneTooltip(item, &target, isFullPopup, showLobby); break;
        case ItemType::Relic: TooltipHelper::ShowRelicTooltip(item, &target, isFullPopup, showLobby); break;
        default: TooltipHelper::ShowTooltip(item.Id, &target, isFullPopup, showLobby); break;
    }
}

}  // namespace QARVO::Common::UI
