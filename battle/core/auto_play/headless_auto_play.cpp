/*
 * Connects the event dispatcher to the parts that play a battle unattended: spawns and deaths
 * update the slot table, skill and fever events go to the driver, and cut-in and fever-time events
 * set the gate. The gate is shared, as the slots read it before a use and the AI system asks it
 * through a callback. An ultimate used through the driver closes it by way of the ShowCutScene
 * event that SkillUse sends. Only Tick opens it again, so without ticks it stays shut after the
 * first cut-in.
 */
#include "battle/core/auto_play/headless_auto_play.h"

#include <vector>

#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/ai_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/option_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/store/static_info.h"

namespace QARVO::Play::GSystem {

using EventDisp::EventDpType;

// The members' declaration order matters: slots_ keeps a reference to gate_, and driver_ one to
// slots_. Registration comes last, so the deck is filled before an event can reach a handler.
HeadlessAutoPlay::HeadlessAutoPlay(ManualSystemGroup& world)
    : world_(world), slots_(world.GetSystem<ManagerCacheSystem>(), gate_), driver_(slots_) {
    // The window's option panel seeds its deck the same way when the world announces itself.
    std::vector<const OptionData*> options;
    for (const auto& [id, option] : StaticInfo::Instance().Option()) options.push_back(option);
    deck_.Fill(static_cast<int32_t>(world.CurrentRandomState()), options);
    world.GetSystem<AISystem>().SetCutSceneReady([this] { return gate_.IsReady(); });
    EventDisp::EventDispatcher::Instance().Register(*this);
}

HeadlessAutoPlay::~HeadlessAutoPlay() {
    EventDisp::EventDispatcher::Instance().Unregister(*this);
    // The AI system outlives this object, and its callback captured this; left in place, it would
    // read a destroyed gate.
    world_.GetSystem<AISystem>().SetCutSceneReady(nullptr);
}

const EventDisp::EventHandlerList& HeadlessAutoPlay::Handlers() const {
    // Built on the first call and shared by all instances, since the entries are member function
    // pointers with no object bound to them.
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList()
                                                            .On(EventDpType::ActorSpawn, &HeadlessAutoPlay::OnActorSpawn)
                                                            .On(EventDpType::ActorDead, &HeadlessAutoPlay::OnActorDead)
                                                            .On(EventDpType::UseAutoSkill, &HeadlessAutoPlay::OnUseAutoSkill)
                                                            .On(EventDpType::ShowCutScene, &HeadlessAutoPlay::OnShowCutScene)
                                                            .On(EventDpType::FeverSkillReady, &HeadlessAutoPlay::OnFeverSkillReady)
                                                            .On(EventDpType::FeverSkillReset, &HeadlessAutoPlay::OnFeverSkillReset)
                                                            .On(EventDpType::FeverSkillAllCharge, &HeadlessAutoPlay::OnFeverSkillAllCharge)
                                                            .On(EventDpType::FeverTimeStatusChanged, &HeadlessAutoPlay::OnFeverTimeStatusChanged);
    return handlers;
}

void HeadlessAutoPlay::OnActorSpawn(std::shared_ptr<EventDisp::OnActorSpawnParam> param) {
    auto* character = param ? dynamic_cast<CharacterEntity*>(param->ActorEntity) : nullptr;
    // Actors that are not characters fail the cast and get neither slots nor automatic play.
    if (character == nullptr) return;
    slots_.OnCharacterSpawn(*character);
    character->SetAutoPlay(true);
}

void HeadlessAutoPlay::OnActorDead(std::shared_ptr<EventDisp::OnActorDeadParam> param) {
    if (!param) return;
    // A character's death ends in this branch and so never deals option cards.
    if (const auto* character = dynamic_cast<const CharacterEntity*>(param->ActorEntity)) {
        slots_.OnCharacterDead(character->Id);
        return;
    }
    if (!OptionCardDeck::OffersCards(param->ActorEntity, param->Reason)) return;
    // The automatic pick takes the first reel that offers a card.
    const std::vector<const OptionData*> offers = deck_.DealReels(OptionCardDeck::kReels).Offers();
    if (offers.empty()) return;
    // The cards are already dealt at this point, so a world without an option system drops the
    // pick but not the deal.
    if (auto* options = world_.FindSystem<OptionSystem>()) options->AddOption(*offers.front());
}

void HeadlessAutoPlay::OnUseAutoSkill(std::shared_ptr<EventDisp::UseAutoSkillParam> param) {
    if (param) driver_.OnUseAutoSkill(param->CharacterId, param->ActionType);
}

void HeadlessAutoPlay::OnShowCutScene(std::shared_ptr<EventDisp::ShowCutSceneParam> param) {
    // SkillUse sends a null CharacterInfo when the triggers ended the character; the gate then
    // stays as it was.
    if (param && param->CharacterInfo != nullptr) gate_.OnCutIn();
}

// The driver has already marked the picked slot, so its return value is not needed here.
void HeadlessAutoPlay::OnFeverSkillReady(std::shared_ptr<EventDisp::EventRecord> /*param*/) { driver_.MarkFeverSkill(&world_); }

void HeadlessAutoPlay::OnFeverSkillReset(std::shared_ptr<EventDisp::EventRecord> /*param*/) { driver_.ClearFeverMarks(); }

void HeadlessAutoPlay::OnFeverSkillAllCharge(bool active) { driver_.ChargeFeverMarks(active); }

void HeadlessAutoPlay::OnFeverTimeStatusChanged(bool active) { gate_.OnFeverTime(active); }

}  // namespace QARVO::Play::GSystem
