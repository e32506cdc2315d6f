/*
 * Fills one reward cell from several kinds of goods. The SetData overloads turn their model into
 * an icon, a name and calls to the small setters, which skip parts the template lacks. The item,
 * consume and box overloads first run the fill by id, then overwrite count, rank, level and grade
 * with the model's own values, so that order matters. Cells are reused, so the fills also switch
 * off parts that do not apply to the new good.
 */
#include "ui/rewards/reward_element.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/records/i_key_value_data.h"
#include "data/static_data/equipment_info.h"
#include "data/static_data/needed_row.h"
#include "data/static_data/random_reward_info.h"
#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "data/vocabulary/row_contracts.h"
#include "foundation/extensions/number_text.h"
#include "foundation/locale/code_locale_manager.h"
#include "platform/scene/set_active.h"
#include "platform/ui/rect_transform.h"
#include "player/helpers/money_type_helper.h"
#include "player/monthly_pass/monthly_fee_helper.h"
#include "ui/helpers/ui_extension_method.h"
#include "ui/sprites/constant.h"
#include "ui/sprites/sprite_names.h"

namespace QARVO::Common::UI {
void RewardElement::ShowSRank(bool show) {
    if (platform::Image* mark = _sIcon.Get()) mark->Owner().SetActive(show);
    SetActive(_shineFx, show);
}

// With `centred` the icon is pinned to the middle of its parent before it is sized; without it the
// anchors and position stay as they are.
void RewardElement::SetIconSize(platform::Vector2 size, bool centred) {
    platform::Image* icon = _icon.Get();
    auto* rect = icon ? icon->Owner().GetComponent<platform::RectTransform>() : nullptr;
    if (!rect) return;
    if (centred) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
    rect->SetSizeDelta(size);
}

// The shared base of the overloads that start from an item id. `grade` is used here just to choose
// the sprite of S-rank gear; the frame's grade comes from the item's info, and callers holding
// their own grade set it afterwards.
void RewardElement::SetData(const std::string& itemId, ::Grade grade) {
    const IKeyValueData<std::string>* info = ItemTypeHelper::GetItemInfo(itemId);
    const ItemType type = ItemTypeHelper::GetItemType(itemId);
    // A reused cell must not keep the name of the good it showed before.
    Name.clear();
    // A first answer from the id alone. For gear whose info is found, Is_SRankItem replaces it
    // below.
    ShowSRank(itemId.find("_S_") != std::string::npos);
    platform::Image* icon = _icon.Get();
    // Cleared up front because characters, and gear without equipment info, get no sprite below
    // and would otherwise show the previous good's icon.
    if (icon) icon->SetSprite(nullptr);
    if (type == ItemType::Parts || type == ItemType::Rune || type == ItemType::Relic) {
        if (const auto* equipment = dynamic_cast<const QARVO::StaticData::EquipmentInfo*>(info)) {
            const bool sRank = equipment->Is_SRankItem();
            ShowSRank(sRank);
            if (platform::Image* mark = _sIcon.Get()) {
                mark->SetSprite(::UI::Constant::GetCommonSprite(type == ItemType::Relic ? "Icon_R" : "Icon_S"));
            }
            // Gear that is not S-rank asks for the Common sprite whatever its grade, so its grade
            // shows in the frame and not in the picture.
            if (icon) icon->SetSprite(::UI::Constant::GetEquipmentSprite(equipment->GetCommonId(), sRank ? grade : ::Grade::Common));
            SetIconSize(_partsIconSize, true);
        }
    } else if (type != ItemType::Character) {
        if (icon) icon->SetSprite(::UI::Constant::GetMaterialSprite(itemId));
        SetIconSize(_consumeIconSize, false);
    }
    // A cast from a null info, or from one without the interface, gives null: the name then stays
    // empty and the grade frame is left to the caller.
    if (const auto* named = dynamic_cast<const IHasName*>(info)) Name = named->GetName().GetValue();
    if (const auto* graded = dynamic_cast<const IGrade*>(info)) SetGrade(graded->GetGrade());
}

void RewardElement::SetData(NonItemType type, int64_t count, bool useIncomeGold) {
    if (platform::Image* icon = _icon.Get()) icon->SetSprite(::UI::Constant::GetCommonSprite("icon_" + ::UI::LowerName(platform::EnumToString(type))));
    SetIconSize(_moneyIconSize, false);
    if (type == NonItemType::Gold && useIncomeGold) {
        // The gold bonus changes the number shown, not the model. Fractions are cut toward zero:
        // 333 gold at a factor of 1.5 shows 499.
        count = static_cast<int64_t>(std::trunc(static_cast<double>(count) * static_cast<double>(MonthlyFeeHelper::GetIncomeGold())));
    }
    SetCount(count, count, count > 0);
    // Money has no rank, level, amplification or S mark, so these are switched off in case the
    // cell showed gear before.
    SetRank(false, ::Grade::Undefined);
    SetLevel(false, 0);
    SetGrade(ItemTypeHelper::GetGrade(type));
    SetAmplifying(0);
    Name = CodeLocaleManager::GetValue(ItemTypeHelper::GetLocaleName(type));
    ShowSRank(false);
}

void RewardElement::SetData(const MoneyModel& moneyModel, bool useIncomeGold) {
    SetData(MoneyTypeHelper::GetNonItemType(moneyModel.Type), moneyModel.Value, useIncomeGold);
}

void RewardElement::SetData(const ItemModel& item) {
    SetData(item.Id, item.Grade);
    const bool stackable = ItemTypeHelper::IsStackableItem(item.Id);
    if (stackable) {
        SetCount(item.Count, item.Count, true);
    } else {
        SetCount(1, 1, false);
    }
    SetRank(!stackable, item.Grade);
    SetLevel(!stackable, item.Level);
    // Replaces the grade that the fill by id took from the item's info with the one this item
    // really has.
    SetGrade(item.Grade);
    SetAmplifying(item.Amp);
}

void RewardElement::SetData(const ConsumeModel& item) {
    const ::Grade grade = item.GetGrade();
    SetData(item.Id, grade);
    if (ItemTypeHelper::IsStackableItem(item.Id)) {
        // A single consumable shows no number; the count appears from 2 up.
        SetCount(item.Count, item.Count, item.Count > 1);
    } else {
        SetCount(1, 1, false);
    }
    SetRank(false, grade);
    SetLevel(false, 0);
    SetGrade(grade);
    SetAmplifying(0);
}

void RewardElement::SetData(const QARVO::StaticData::RandomBoxModel& item) {
    const auto& table = StaticInfo::Instance().RandomRewardInfo;
    const QARVO::StaticData::RandomRewardInfo* box = QARVO::StaticData::NeededRow(table, item.Key);
    if (!box) {
        if (platform::Image* icon = _icon.Get()) icon->SetSprite(nullptr);
        SetCount(0, 0, false);
        SetRank(false, ::Grade::Undefined);
        SetLevel(false, 0);
        SetGrade(::Grade::Undefined);
        ShowSRank(false);
        return;
    }
    // The box borrows the picture of the item named by IconName. That fill also sets the name and
    // grade of that item, which is why both are set again from the box below.
    SetData(box->IconName, box->Grade);
    // Keys with "_random_" show their count even at 1, others from 2 up. Count and rank stars
    // exclude each other: an ordinary box with Count 1 shows stars, with Count 3 the number.
    const bool showCount = item.Key.find("_random_") != std::string::npos || item.Count >= 2;
    SetCount(item.Count, item.Count, showCount);
    SetRank(!showCount, box->Grade);
    SetLevel(item.Level > 1, item.Level);
    SetGrade(box->Grade);
    SetAmplifying(0);
    Name = box->GetName().GetValue();
}

// `max` is exclusive when it is above `min`: 1 and 11 give "~" followed by 10, while 5 and 5 give
// a plain 5. Two zeros stay hidden even when `showCount` is true.
void RewardElement::SetCount(int64_t min, int64_t max, bool showCount) {
    platform::Text* text = _count.Get();
    if (!text) return;
    Count = min;
    text->Owner().SetActive(showCount && (min > 0 || min < max));
    UIExtensionMethod::WriteText(*text, min < max ? "~" + Extensions::ToMoneyString(max - 1) : Extensions::ToMoneyString(min));
}

void RewardElement::ShowCount(bool show) {
    if (platform::Text* text = _count.Get()) text->Owner().SetActive(show);
}

void RewardElement::SetRank(bool active, ::Grade rank) {
    QARVO::Lobby::Common::RankElement* stars = _rankElement.Get();
    if (!stars) return;
    stars->Owner().SetActive(active);
    if (active) stars->SetData(ItemTypeHelper::ToRank(rank), ItemTypeHelper::ToRank(rank));
}

void RewardElement::SetLevel(bool active, int32_t level) {
    QvText* text = _level.Get();
    if (!text) return;
    text->Owner().SetActive(active);
    // Level 5 reads "+5"; levels below 2 leave the text blank even when it is active.
    text->SetText(level >= 2 ? "+" + std::to_string(level) : std::string());
}

void RewardElement::SetGrade(::Grade grade) {
    platform::Image* frame = _grade.Get();
    if (!frame) return;
    Grade = grade;
    frame->Owner().SetActive(grade != ::Grade::Undefined);
    frame->SetColor(ItemTypeHelper::ToGradeColor(grade));
}

void RewardElement::SetAmplifying(int32_t amp) {
    SetActive(_grAmplifying, amp > 0);
    if (QvText* text = _amplifyingText.Get()) text->SetText(std::to_string(amp));
}

void RewardElement::SetIcon(const std::string& iconPath) {
    if (platform::Image* icon = _icon.Get()) icon->SetSprite(::UI::Constant::GetCommonSprite(iconPath));
}

void RewardElement::SetReceived(bool received) { SetActive(_received, received); }

void RewardElement::SetButtonInteractable(bool interactable) {
    if (platform::Button* button = _button.Get()) button->SetInteractable(interactable);
}

void RewardElement::ActiveRedDot(bool active) { SetActive(_redDotView, active); }

void RewardElement::SetOnClick(ClickAction action) {
    platform::Button* button = _button.Get();
    if (!button) return;
    // Listeners would otherwise pile up on a reused cell, and one tap would run the actions of
    // earlier goods too. An empty action leaves a button that does nothing.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, action = std::move(action)] {
        if (action) action(Owner());
    });
}

}  // namespace QARVO::Common::UI
