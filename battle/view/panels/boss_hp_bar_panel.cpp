/*
 * Shows the hp of one boss at a time. Bus events keep the list of bosses and the current world up
 * to date, and Refresh, run after those changes and on each Update, picks the target and writes
 * its name, numbers and gauge. The entity pointers belong to the world, so Alive checks that this
 * world is still the current one before any of them is followed, and entries are matched by
 * serial.
 */
#include "battle/view/panels/boss_hp_bar_panel.h"

#include <algorithm>

#include "battle/core/entities/monster_entity.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/world/manual_system_group.h"
#include "battle/core/world/system_cache.h"
#include "data/battle_records/actors/monster_data.h"
#include "foundation/extensions/number_text.h"
#include "platform/ui/layout_rebuilder.h"

namespace QARVO::Play::View::BossMonster {

void BossHpBarPanel::Awake() {
    EventDisp::EventDispatcher::Instance().Register(*this);
    _registered = true;
}

void BossHpBarPanel::OnDestroy() {
    // The flag keeps a panel that never awoke, or was already taken out, from being unregistered.
    if (_registered) EventDisp::EventDispatcher::Instance().Unregister(*this);
    _registered = false;
}

const EventDisp::EventHandlerList& BossHpBarPanel::Handlers() const {
    using EventDisp::EventDpType;
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList()
                                                            .On(EventDpType::WorldInitialize, &BossHpBarPanel::OnWorldInitialize)
                                                            .On(EventDpType::AddBoss, &BossHpBarPanel::OnAddBoss)
                                                            .On(EventDpType::ActorRemove, &BossHpBarPanel::OnActorRemove);
    return handlers;
}

void BossHpBarPanel::OnWorldInitialize(const std::shared_ptr<EventDisp::WorldInitializeParam>& param) {
    // The old bosses are dropped before the new group is taken, as their pointers belong to the
    // previous world. A message without data leaves no world, and Refresh then hides the bar.
    ForgetWorld();
    _world = param ? param->Group : nullptr;
    Refresh();
}

void BossHpBarPanel::OnAddBoss(const std::shared_ptr<EventDisp::OnAddBossParam>& param) {
    MonsterEntity* boss = param ? param->MonsterEntity : nullptr;
    if (!boss) return;
    const int32_t serial = boss->Serial();
    const bool tracked = std::any_of(_bossMonsters.begin(), _bossMonsters.end(), [&](const auto& entry) { return entry.first == serial; });
    // A boss announced twice is kept once, and arrival order decides who is shown first.
    if (!tracked) _bossMonsters.emplace_back(serial, boss);
    Refresh();
}

void BossHpBarPanel::OnActorRemove(const std::shared_ptr<EventDisp::OnActorParam>& param) {
    const ::ActorEntity* actor = param ? param->ActorEntity : nullptr;
    if (!actor) return;
    const int32_t serial = actor->Serial();
    const auto found = std::find_if(_bossMonsters.begin(), _bossMonsters.end(), [&](const auto& entry) { return entry.first == serial; });
    if (found != _bossMonsters.end()) {
        _bossMonsters.erase(found);
        Refresh();
    }
    // Cleared after the Refresh above, which therefore still works with the removed actor; the
    // next one chooses anew. The stored serial is compared so that the target itself need not be
    // read.
    if (_currentTarget && _currentTargetSerial == serial) _currentTarget = nullptr;
}

// Hp is polled, because none of the handled events reports a change of it.
void BossHpBarPanel::Update() { Refresh(); }

GSystem::AliveSystem* BossHpBarPanel::Alive() const {
    // The addresses are compared before _world is used, so a world that is no longer current is
    // never asked for a system.
    if (!_world || GSystem::SystemCache::Group() != _world) return nullptr;
    return _world->FindSystem<GSystem::AliveSystem>();
}

AliveComponent* BossHpBarPanel::AliveOf(const MonsterEntity& monster) const {
    GSystem::AliveSystem* alive = Alive();
    return alive ? alive->GetComponent(monster.Serial()) : nullptr;
}

void BossHpBarPanel::ForgetWorld() {
    _world = nullptr;
    _bossMonsters.clear();
    _currentTarget = nullptr;
    // Forgetting the name makes the next boss's name be set again even if it is the same text.
    _shownName.clear();
    if (GaugeDelta* delta = _hpGaugeDelta.Get()) delta->Clear();
}

bool BossHpBarPanel::IsShown() const {
    const platform::CanvasGroup* group = _canvasGroup.Get();
    return group && group->Owner().ActiveSelf() && group->Alpha() > 0;
}

void BossHpBarPanel::SetShown(bool shown) {
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->Owner().SetActive(shown);
}

MonsterEntity* BossHpBarPanel::FindTarget() {
    // A target is kept until it is removed or the world changes. With bosses 7 and 9 added in that
    // order, 9 is not chosen until 7 has gone.
    if (_currentTarget) return _currentTarget;
    MonsterEntity* candidate = _bossMonsters.empty() ? nullptr : _bossMonsters.front().second;
    SetShown(false);
    if (!candidate) return nullptr;
    if (AliveOf(*candidate)) {
        SetShown(true);
        // The rebuild follows the showing, so the layout is computed with the bar active.
        if (platform::RectTransform* parent = _PartentRect.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
    }
    return candidate;
}

void BossHpBarPanel::Refresh() {
    // Before the world is published, or once it has gone, its bosses are not touched.
    if (!Alive()) {
        SetShown(false);
        return;
    }
    _currentTarget = FindTarget();
    if (!_currentTarget) return;
    _currentTargetSerial = _currentTarget->Serial();
    AliveComponent* alive = AliveOf(*_currentTarget);
    if (!alive) return;
    // A maximum of zero gives an empty bar instead of a division by zero.
    const float ratio = alive->MaxHp > 0 ? alive->Hp / alive->MaxHp : 0.0f;
    if (_nameText && _currentTarget->MonsterInfo) {
        const std::string name = _currentTarget->MonsterInfo->Name();
        // The text is set only when the name differs from the last one, not on each frame.
        if (name != _shownName) {
            _nameText->SetLocale(name);
            _shownName = name;
        }
    }
    if (_hpText) _hpText->SetText(Extensions::ConvertNumberUnit(alive->Hp));
    if (_hpRatioText) _hpRatioText->SetText(Extensions::ToPercentString(ratio));
    if (_hpGaugeSlider) _hpGaugeSlider->SetValue(ratio);
    GaugeDelta* delta = _hpGaugeDelta.Get();
    if (!delta) return;
    // Only a loss of hp draws a trailing part. With PrevHp 600, Hp 450 and MaxHp 1000 it runs from
    // 0.6 to 0.45; after healing or no change the gauge is set straight to the ratio.
    if (alive->PrevHp > alive->Hp) {
        delta->CheckTarget(_currentTarget);
        delta->SetDelta(alive->MaxHp > 0 ? alive->PrevHp / alive->MaxHp : 0.0f, ratio);
    } else {
        delta->Set(ratio);
    }
}

}  // namespace QARVO::Play::View::BossMonster
