/*
 * Turns one drop into reward cells and icon flights. Show starts SetData as a routine, which
 * builds an entry per money and consumable, finds or makes its cell, raises the count and launches
 * an icon; items follow as one batch of fresh cells. ShowIcon takes an image from the pool and
 * runs a tween sequence whose closing callback, Land, gives the image back and plays the cell.
 * Awake has to come first because it builds the pool, and without one ShowIcon launches nothing.
 */
#include "battle/view/panels/drop_reward_panel.h"

#include <cmath>

#include "battle/core/entities/monster_entity.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/static_data/fixed_reward_info.h"
#include "platform/core/enum_reflection.h"
#include "platform/scene/transform.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/templates/node_clone.h"
#include "player/helpers/money_type_helper.h"
#include "player/monthly_pass/monthly_fee_helper.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/sprites/constant.h"

namespace {

using QARVO::Common::UI::RewardElement;
using QARVO::StaticData::RewardInfo;

// The callbacks hold a Ref instead of the plain reference because the tween outlives this call: if
// the rect is destroyed in mid-flight, they turn into no-ops.
platform::Tween MoveIcon(platform::RectTransform& rect, platform::Vector2 end, double seconds) {
    platform::Ref<platform::RectTransform> target(&rect);
    return platform::TweenTo<platform::Vector2>(
               [target] { return target ? target->WorldPosition() : platform::Vector2{}; },
               [target](platform::Vector2 value) {
                   if (target) target->SetWorldPosition(value);
               },
               end, seconds)
        .SetTarget(rect.Owner());
}

// `degrees` is the rotation to end at. ShowIcon resets the icon to 0 first, so its 720 makes two
// full turns.
platform::Tween SpinIcon(platform::SceneObject& icon, float degrees, double seconds) {
    platform::Ref<platform::SceneObject> target(&icon);
    return platform::TweenTo<float>([target] { return target ? target->GetTransform().LocalRotation() : 0.0f; },
                                    [target](float value) {
                                        if (target) target->GetTransform().SetLocalRotation(value);
                                    },
                                    degrees, seconds)
        .SetTarget(icon);
}

}  // namespace

void DropRewardPanel::Awake() {
    if (_parent) {
        // Whatever sits under `_parent` at wake-up is removed, so the strip starts with only the
        // cells this panel makes.
        for (platform::SceneObject* child : _parent->Owner().Children()) platform::Destroy(child);
    }
    _iconPool = std::make_unique<Pool<platform::Image*>>([this] { return CreateIcon(); },
                                                         [](platform::Image* icon) {
                                                             // CreateIcon can give nullptr, hence the check.
                                                             if (icon) icon->Owner().SetActive(false);
                                                         });
    _iconPool->Reserve(kReservedIcons);
    if (_iconTemplate) _iconTemplate->Owner().SetActive(false);
    if (_plate) _plate->SetActive(false);
}

platform::Image* DropRewardPanel::CreateIcon() {
    if (!_iconTemplate || !_iconRoot) return nullptr;
    platform::Image* icon = platform::CloneWithComponent(*_iconTemplate, &_iconRoot->Owner());
    if (icon) icon->Owner().SetActive(false);
    return icon;
}

std::vector<float> DropRewardPanel::GetIconPositions(int32_t count, float iconSize) {
    std::vector<float> positions;
    for (int32_t i = 0; i < count; ++i) {
        // Centres the row on 0: three positions at 0.7 give -0.7, 0 and 0.7, two give -0.35 and
        // 0.35. A count of 0 gives an empty list, which callers must allow for.
        positions.push_back(iconSize / 2 - static_cast<float>(count) * iconSize / 2 + static_cast<float>(i) * iconSize);
    }
    return positions;
}

DropRewardPanel::BoxCell* DropRewardPanel::CellOf(const std::string& key) const {
    for (const auto& [name, cell] : _rewardElements) {
        if (name == key) return cell.Get();
    }
    return nullptr;
}

platform::Vector2 DropRewardPanel::ToScreen(platform::Vector3 world) const {
    // With the default origin (540, 1060) and unit 100, world point (1, 2) lands at (640, 1260).
    // The z coordinate is dropped.
    return {_worldOrigin.x + world.x * _worldUnit, _worldOrigin.y + world.y * _worldUnit};
}

void DropRewardPanel::Show(std::shared_ptr<const RewardInfo> rewardInfo, const MonsterEntity* deadMonsterEntity) {
    // The routine shares ownership of the reward, since it reads it across several frames. The
    // monster stays a raw pointer and is read only before the first co_yield.
    StartRoutine(SetData(std::move(rewardInfo), deadMonsterEntity));
}

// Wraps the reward in a FixedRewardInfo, the form the helper takes, and lays the strip out again
// straight away. `_parent` must be set, as it is dereferenced here.
std::vector<platform::Ref<RewardElement>> DropRewardPanel::MakeCells(const RewardInfo& reward, bool useIncomeGold) {
    QARVO::StaticData::FixedRewardInfo fixed;
    fixed.RewardInfo = reward;
    const QARVO::Common::UI::RewardCellTemplate cellTemplate{&_rewardElementTemplate, nullptr};
    auto cells = QARVO::Common::UI::RewardElementHelper::CreateRewardElements(&fixed, cellTemplate, &_parent->Owner(), nullptr, nullptr, 0,
                                                                             false, false, false, {}, useIncomeGold);
    RebuildLayout();
    return cells;
}

void DropRewardPanel::RebuildLayout() {
    if (_plate) _plate->SetActive(true);
    if (_parent) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*_parent);
}

platform::FrameRoutine DropRewardPanel::SetData(std::shared_ptr<const RewardInfo> rewardInfo, const MonsterEntity* deadMonsterEntity) {
    if (!rewardInfo || !_parent) co_return;
    const bool isBoss = deadMonsterEntity && deadMonsterEntity->MonsterInfo && deadMonsterEntity->MonsterInfo->Type == MonsterType::Boss;
    // Without a monster or a transform the icons start from world (0, 0, 0), which ToScreen puts
    // at `_worldOrigin`.
    platform::Vector3 from{};
    if (deadMonsterEntity) {
        if (const platform::Transform* transform = deadMonsterEntity->GetTransform()) from = transform->Position();
    }
    const float iconSize = isBoss ? kBossIconSize : kIconSize;
    // The spacing is in world units, not icon pixels, because ShowIcon adds the offset before
    // ToScreen: 0.7 becomes 70 UI units at the default unit of 100.
    const std::vector<float> offsets = GetIconPositions(rewardInfo->Count(), kOffsetSpacing);
    // Extra icons (an item entry can make a cell per unit) land on the last offset.
    auto offsetAt = [&offsets](size_t index) { return offsets.empty() ? 0.0f : offsets[std::min(index, offsets.size() - 1)]; };

    // Money first, then consumables: one cumulative cell per key.
    std::vector<Entry> entries;
    for (const MoneyModel& money : rewardInfo->Monies.value_or(std::vector<MoneyModel>{})) {
        Entry entry;
        entry.key = std::string(platform::EnumToString(money.Type));
        // The gold income bonus applies to gold only, as the cells show it.
        const double multiplier = money.Type == MoneyType::Gold ? static_cast<double>(MonthlyFeeHelper::GetIncomeGold()) : 1.0;
        // Fractions are cut toward zero: 15 gold at a multiplier of 1.5 gives 22.5, counted as 22.
        entry.add = static_cast<int64_t>(std::trunc(static_cast<double>(money.Value) * multiplier));
        // Holds this one entry alone, so MakeCells can build a cell for just this key.
        entry.single.Merge(money, false);
        entry.icon = UI::Constant::LoadNonItemImage(MoneyTypeHelper::GetNonItemType(money.Type));
        entries.push_back(std::move(entry));
    }
    for (const ConsumeModel& consume : rewardInfo->Consumes.value_or(std::vector<ConsumeModel>{})) {
        Entry entry;
        entry.key = consume.Id;
        entry.add = consume.Count;
        entry.single.Merge(consume);
        entry.icon = UI::Constant::GetItemIconSprite(consume.Id);
        entries.push_back(std::move(entry));
    }

    // Runs on from the entries into the items below, so the icons of one drop spread over
    // successive offsets.
    size_t index = 0;
    for (size_t e = 0; e < entries.size(); ++e) {
        const Entry& entry = entries[e];
        int64_t add = entry.add;
        BoxCell* cell = CellOf(entry.key);
        if (cell == nullptr) {
            const auto made = MakeCells(entry.single, true);
            if (!made.empty()) {
                if (auto* box = dynamic_cast<BoxCell*>(made.front().Get())) {
                    _rewardElements.emplace_back(entry.key, platform::Ref<BoxCell>(box));
                    // The new cell is made from `entry.single`, which already carries the amount;
                    // adding it again would count the drop twice.
                    add = 0;
                    box->SetEmpty();
                }
            }
            // The new cell gets a frame to settle before its position is read as the flight's
            // target. It is looked up again afterwards, as it may have gone in the meantime.
            co_yield platform::WaitNextFrame{};
            cell = CellOf(entry.key);
        }
        if (cell != nullptr) {
            // A stored cell at 30 that receives a drop of 20 goes to 50 here, before the icon has
            // landed.
            cell->SetCount(cell->Count + add, cell->Count + add, true);
            ShowIcon(from, entry.icon, offsetAt(index), cell->GetComponent<platform::RectTransform>()->WorldPosition(), cell, iconSize,
                     isBoss);
        }
        ++index;
    }

    if (!rewardInfo->Items || rewardInfo->Items->empty()) co_return;
    RewardInfo items;
    items.Items = rewardInfo->Items;
    // These cells are not added to `_rewardElements`, so CellOf does not find them and CellCount
    // leaves them out.
    const auto made = MakeCells(items, false);
    co_yield platform::WaitNextFrame{};
    for (const auto& ref : made) {
        auto* box = dynamic_cast<BoxCell*>(ref.Get());
        // Skips a cell destroyed during the frame's wait as well as one of another type; neither
        // uses up an offset.
        if (box == nullptr) continue;
        box->SetEmpty();
        std::shared_ptr<const platform::SpriteFrame> sprite = box->Icon() ? box->Icon()->Sprite() : nullptr;
        ShowIcon(from, sprite, offsetAt(index), box->GetComponent<platform::RectTransform>()->WorldPosition(), box,
                 iconSize + kItemIconGrowth, isBoss);
        ++index;
    }
}

void DropRewardPanel::ShowIcon(platform::Vector3 fromPos, std::shared_ptr<const platform::SpriteFrame> icon, float posX, platform::Vector2 to,
                               BoxCell* element, float iconSize, bool isBoss) {
    platform::Image* image = _iconPool ? _iconPool->Get() : nullptr;
    if (image == nullptr) return;
    platform::SceneObject& object = image->Owner();
    // A pooled image still carries the state of its last flight, so colour, sprite, scale,
    // rotation, position and size are all set anew.
    image->SetColor(platform::Color::White());
    image->SetSprite(std::move(icon));
    object.SetActive(true);
    object.GetTransform().SetLocalScale({1, 1, 1});
    object.GetTransform().SetLocalRotation(0);
    auto& rect = *object.GetComponent<platform::RectTransform>();
    const platform::Vector2 from = ToScreen(fromPos);
    rect.SetWorldPosition(from);
    rect.SetSizeDelta({iconSize, iconSize});
    // Paired with the decrement in Land, which the sequence calls at its end.
    ++_flying;

    // For an offset of 0.7 at the default unit, the burst peaks 56 UI units to the side and 150
    // up; the landing point is 70 to the side, level with the monster.
    const platform::Vector2 burst = ToScreen({fromPos.x + posX * kBurstSpread, fromPos.y + kBurstHeight, 0});
    const platform::Vector2 landing = ToScreen({fromPos.x + posX, fromPos.y, 0});
    platform::Ref<DropRewardPanel> self(this);
    platform::Ref<platform::Image> flying(image);
    platform::Ref<BoxCell> cell(element);
    platform::Sequence sequence = platform::NewSequence();
    // With the default `_moveTime` of 1.5, the burst takes 0.375 s with a 0.75 s spin joined to
    // it, the drop 0.375 s, and the flight to the cell after the pause 1.5 s.
    sequence.Append(MoveIcon(rect, burst, _moveTime * 0.25).SetEase(_easeType))
        .Join(SpinIcon(object, 720, _moveTime * 0.5))
        .Append(MoveIcon(rect, landing, _moveTime * 0.25))
        .AppendInterval(isBoss ? kBossPauseSeconds : kPauseSeconds)
        .Append(MoveIcon(rect, to, _moveTime).SetEase(_easeType))
        .AppendCallback([self, flying, cell] {
            // Panel, image and cell are captured as Refs, since each may be destroyed while the
            // icon is under way.
            if (self) self->Land(flying.Get(), cell.Get());
        });
    sequence.SetTarget(object);
}

// The flight is counted as over even when its image or cell is gone; only the steps that need them
// are skipped.
void DropRewardPanel::Land(platform::Image* icon, BoxCell* element) {
    --_flying;
    if (icon) _iconPool->Return(icon);
    if (element) element->Play();
}
