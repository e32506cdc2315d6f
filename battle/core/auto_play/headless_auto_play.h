#pragma once

#include <memory>

#include "battle/core/auto_play/auto_play_driver.h"
#include "battle/core/auto_play/cut_in_gate.h"
#include "battle/core/auto_play/headless_skill_slots.h"
#include "battle/core/options/option_card_deck.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/event_disp/params/battle_flow_params.h"

namespace QARVO::Play::GSystem {

class ManualSystemGroup;

// Automatic play of a battle nobody watches, making the choices the window makes with every
// automatic setting on: each character uses its skills and ultimates when the AI asks (ultimates
// paced by a cut-in gate), the fever prompt goes on a drawn slot and is answered when that slot is
// used, and an option monster's death takes the first offered card at once.
//
// Lifetime: made after the world and dropped before it; registered on the bus meanwhile.
class HeadlessAutoPlay : public EventDisp::EventSubscriber {
public:
    explicit HeadlessAutoPlay(ManualSystemGroup& world);
    ~HeadlessAutoPlay() override;
    HeadlessAutoPlay(const HeadlessAutoPlay&) = delete;
    HeadlessAutoPlay& operator=(const HeadlessAutoPlay&) = delete;

    const EventDisp::EventHandlerList& Handlers() const override;
    // Play time has passed.
    void Tick(float playDeltaSeconds) { gate_.Tick(playDeltaSeconds); }

    HeadlessSkillSlots& Slots() { return slots_; }

private:
    void OnActorSpawn(std::shared_ptr<EventDisp::OnActorSpawnParam> param);
    void OnActorDead(std::shared_ptr<EventDisp::OnActorDeadParam> param);
    void OnUseAutoSkill(std::shared_ptr<EventDisp::UseAutoSkillParam> param);
    void OnShowCutScene(std::shared_ptr<EventDisp::ShowCutSceneParam> param);
    void OnFeverSkillReady(std::shared_ptr<EventDisp::EventRecord> param);
    void OnFeverSkillReset(std::shared_ptr<EventDisp::EventRecord> param);
    void OnFeverSkillAllCharge(bool active);
    void OnFeverTimeStatusChanged(bool active);

    ManualSystemGroup& world_;
    CutInGate gate_;
    HeadlessSkillSlots slots_;
    AutoPlayDriver driver_;
    OptionCardDeck deck_;
};

}  // namespace QARVO::Play::GSystem
