/*
 * Changes something on the holder while a buff is held, or once at attach: its hit collider, its
 * event triggers, its skill charging or its next action template. Collider and crowd control buffs
 * can overlap, so their attach and detach first gather the other held buffs of the same kind and
 * work out the result from the whole set. That lets overlapping buffs leave in any order.
 */
#include <vector>

#include "battle/abilities/buffs/buff_kinds.h"
#include "battle/core/components/buff_component.h"
#include "battle/core/components/event_component.h"
#include "battle/core/components/skill_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/skill_system.h"
#include "platform/physics/collider_2d.h"

namespace QARVO::Play::Entities {
namespace {

// The held buffs of kind T on the holder, other than `except`.
template <class T>
std::vector<const T*> HeldOthers(const GSystem::BuffContext& context, const IBuff* except) {
    // The pointers are borrowed from the holder's buff component and are good only while those
    // buffs stay held, so use the list at once and do not store it.
    std::vector<const T*> found;
    if (!context.Cache || !context.Owner) return found;
    const BuffComponent* component = context.Cache->BuffSystem()->GetComponent(context.Owner->Serial());
    if (!component) return found;
    for (const auto& [serial, buff] : component->Buffs()) {
        // Skipping the asking buff by address gives the same list whether or not the component
        // holds it at that moment.
        if (buff.get() == except) continue;
        if (const auto* typed = dynamic_cast<const T*>(buff.get())) found.push_back(typed);
    }
    return found;
}

platform::Collider2D* CircleColliderOf(ActorEntity* actor) {
    if (!actor || !actor->Collider || actor->Collider->GetShape() != platform::Collider2D::Shape::Circle) return nullptr;
    return actor->Collider;
}

// The radius is the base radius times the rate of every held buff that scales; a held rate of 0 or
// less keeps the collider off, and the last such buff to go switches it on again.
void ApplyColliderRates(platform::Collider2D& collider, float baseRadius, const std::vector<const ChangeAttackColliderBuff*>& held) {
    // Starting from the base each time avoids dividing a rate back out: base 2 with rates 1.5 and
    // 0.5 gives 1.5, and when the 1.5 goes the result is 1.
    float radius = baseRadius;
    for (const ChangeAttackColliderBuff* buff : held) {
        // A rate of 0 or less acts through the enabled flag alone; multiplying it in would spoil
        // the radius kept for when the collider comes back on.
        if (buff->SizeRate > 0) radius *= buff->SizeRate;
    }
    collider.SetCircle(radius, collider.Offset());
}

bool AnyOff(const std::vector<const ChangeAttackColliderBuff*>& held) {
    for (const ChangeAttackColliderBuff* buff : held) {
        if (buff->SizeRate <= 0) return true;
    }
    return false;
}

EventComponent* EventCancelTarget(const GSystem::BuffContext& context, CrowdControlType type) {
    if (!context.Cache || type != CrowdControlType::EventCancel || !dynamic_cast<ActorEntity*>(context.Owner)) return nullptr;
    return context.Cache->EventSystem()->GetComponent(context.Owner->Serial());
}

}  // namespace

void ChangeAttackColliderBuff::OnAttach() {
    if (platform::Collider2D* collider = CircleColliderOf(OwnerActor())) {
        // With others held the collider's radius is already scaled, so reading it as the base
        // would count their rates twice.
        const auto others = HeldOthers<ChangeAttackColliderBuff>(Context(), this);
        // One base radius per actor, taken by the first of these buffs to come.
        _originSize = others.empty() ? collider->Radius() : others.front()->OriginSize();
        if (SizeRate <= 0 && !AnyOff(others)) collider->SetEnabled(false);
        // This buff is left out of the gathered list, so its own rate has to be added before the
        // radius is worked out.
        auto held = others;
        held.push_back(this);
        ApplyColliderRates(*collider, _originSize, held);
    }
    AbstractBuff::OnAttach();
}

void ChangeAttackColliderBuff::OnDetach() {
    if (platform::Collider2D* collider = CircleColliderOf(OwnerActor())) {
        const auto others = HeldOthers<ChangeAttackColliderBuff>(Context(), this);
        if (SizeRate <= 0 && !AnyOff(others)) collider->SetEnabled(true);
        // With no others left the list is empty and the radius returns to the base.
        ApplyColliderRates(*collider, _originSize, others);
    }
    AbstractBuff::OnDetach();
}

void CrowdControlBuff::OnAttach() {
    if (EventComponent* events = EventCancelTarget(Context(), CCType)) events->SetCrowdControl_CancelEvent(true);
    AbstractBuff::OnAttach();
}

void CrowdControlBuff::OnDetach() {
    if (EventComponent* events = EventCancelTarget(Context(), CCType)) {
        bool stillHeld = false;
        for (const CrowdControlBuff* other : HeldOthers<CrowdControlBuff>(Context(), this)) {
            stillHeld = stillHeld || other->CCType == CrowdControlType::EventCancel;
        }
        // The flag is a plain on or off, not a count, so it stays set while another EventCancel
        // buff remains on the holder.
        events->SetCrowdControl_CancelEvent(stillHeld);
    }
    AbstractBuff::OnDetach();
}

void StopCoolTimeBuff::OnAttach() {
    ActorEntity* actor = OwnerActor();
    if (Context().Cache && actor && actor->AsCharacterEntity()) {
        if (SkillComponent* skills = Context().Cache->SkillSystem()->GetComponent(actor->Serial())) skills->SetStopCoolTime(StopTime);
    }
    AbstractBuff::OnAttach();
}

void ChangeVariableTemplateIndexBuff::OnAttach() {
    // Nothing is announced for this kind.
    if (!Context().Cache || !dynamic_cast<Components::HasActionComponent*>(Context().Owner)) return;
    // The cast above gives nullptr for a null owner as well, so the owner can be dereferenced
    // here.
    Context().Cache->BuffSystem()->HandOff().ReserveTemplateIndex(*Context().Owner, ActionType, ActionIndex, TemplateIndex);
}

}  // namespace QARVO::Play::Entities
