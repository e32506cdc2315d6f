// The buff each kind of buff record makes.
#include <memory>

#include "battle/abilities/buffs/buff_kinds.h"
#include "battle/abilities/generators/abstract_generator.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/status_system.h"
#include "data/battle_records/buffs/buff_info.h"

namespace {

using QARVO::Play::Entities::AbstractBuff;
using QARVO::Play::Entities::IEntity;
using QARVO::Play::GSystem::BuffContext;

// Builds the buff and runs InitFrom with the record. It returns the concrete type rather than
// IBuff, so the caller can still fill the fields of its own kind; those fields are therefore set
// after InitFrom has run.
template <class TBuff>
std::shared_ptr<TBuff> Make(const BuffInfo& record) {
    auto buff = std::make_shared<TBuff>();
    buff->InitFrom(record);
    return buff;
}

// The caster's attack damage times the rate, fixed now; 0 when no actor is registered as the caster.
float DamageOf(const BuffContext& context, const IEntity* caster, float damageRate) {
    // A buff without a world or a caster is still made, with damage 0; the caller sees no failure.
    if (!context.Cache || !caster) return 0;
    ActorEntity* owner = AbstractBuff::GetCasterOwner(*context.Cache, caster->Serial());
    if (!owner) return 0;
    const StatusComponent* stats = context.Cache->StatusSystem()->GetComponent(owner->Serial());
    // The fraction is kept here and cut when the hit is handed over: 125 attack damage at rate 0.5
    // stores 62.5 and strikes for 62.
    return stats ? stats->GetFloat(StatusType::AttackDamage) * damageRate : 0;
}

}  // namespace

std::shared_ptr<IBuff> DotDamageBuffInfo::CreateBuff(const BuffContext& context, IEntity* caster) const {
    auto buff = std::make_shared<QARVO::Play::Entities::DotDamageBuff>();
    buff->Damage = DamageOf(context, caster, DamageRate);
    buff->IntervalSeconds = IntervalSeconds;
    buff->AttackAttribute = AttackAttribute;
    buff->InitFrom(*this);
    return buff;
}

std::shared_ptr<IBuff> DamageBuffInfo::CreateBuff(const BuffContext& context, IEntity* caster) const {
    auto buff = std::make_shared<QARVO::Play::Entities::DamageBuff>();
    buff->Damage = DamageOf(context, caster, DamageRate);
    buff->IntervalSeconds = IntervalSeconds;
    buff->AttackAttribute = AttackAttribute;
    buff->InitFrom(*this);
    return buff;
}

std::shared_ptr<IBuff> StatusBuffInfo::CreateBuff(const BuffContext& context, IEntity* /*caster*/) const {
    auto buff = std::make_shared<QARVO::Play::Entities::StatusBuff>();
    buff->StatusDelta = StatusDelta;
    buff->SyncLifeTime = SyncLifeTime;
    // SyncLifeTime ties the buff to the context's invoker, not to the caster; StatusBuff::OnAttach
    // reads the remaining life under this serial.
    buff->InvokerSerial = context.InvokerSerial;
    buff->InitFrom(*this);
    return buff;
}

std::shared_ptr<IBuff> InvincibleBuffInfo::CreateBuff(const BuffContext&, IEntity*) const {
    return Make<QARVO::Play::Entities::InvincibleBuff>(*this);
}

std::shared_ptr<IBuff> InvokeEventTriggerWheanDeadBuffInfo::CreateBuff(const BuffContext&, IEntity*) const {
    return Make<QARVO::Play::Entities::InvokeEventTriggerWhenDeadBuff>(*this);
}

std::shared_ptr<IBuff> AttachBuffWhenMaxStackBuffInfo::CreateBuff(const BuffContext&, IEntity*) const {
    auto buff = Make<QARVO::Play::Entities::AttachBuffWhenMaxStackBuff>(*this);
    // Handed to TryAttachBuff once the stack is full; the id is not checked here.
    buff->AttachBuffId = AttachBuffId;
    return buff;
}

// Can answer nullptr, unlike the other makers here: without a caster that carries events and an
// event for EventId there is nothing to run at full stack. Callers must check the result.
std::shared_ptr<IBuff> ActiveEventWhenMaxStackBuffInfo::CreateBuff(const BuffContext& context, IEntity* caster) const {
    if (!context.Cache || !caster) return nullptr;
    // A generator acts for the entity that owns it.
    if (auto* generator = dynamic_cast<QARVO::Play::Generator::AbstractGenerator*>(caster)) {
        // From here on the caster is the owner, whose serial the event lookup uses; a generator
        // whose owner is not registered makes no buff.
        caster = context.Cache->EntitySystem()->Get(generator->OwnerSerial());
        if (!caster) return nullptr;
    }
    if (!context.Cache->EventSystem()->GetComponent(caster->Serial())) return nullptr;
    std::shared_ptr<::EventData> event = context.Cache->BuffSystem()->HandOff().CreateEventDefault(*caster, EventId);
    if (!event) return nullptr;
    auto buff = std::make_shared<QARVO::Play::Entities::ActiveEventWhenMaxStackBuff>();
    // Each buff gets its own event and holds on to it, because OnDetach must give RemoveEvent the
    // same object that AddAndRunEvent received.
    buff->EventData = std::move(event);
    buff->InitFrom(*this);
    return buff;
}

std::shared_ptr<IBuff> ChangeVariableTemplateIndexBuffInfo::CreateBuff(const BuffContext&, IEntity*) const {
    auto buff = Make<QARVO::Play::Entities::ChangeVariableTemplateIndexBuff>(*this);
    buff->ActionType = ActionType;
    buff->ActionIndex = ActionIndex;
    buff->TemplateIndex = TemplateIndex;
    return buff;
}

std::shared_ptr<IBuff> ChangeAttackColliderBuffInfo::CreateBuff(const BuffContext&, IEntity*) const {
    auto buff = Make<QARVO::Play::Entities::ChangeAttackColliderBuff>(*this);
    // A rate of 1.5 widens the radius by half; 0 or less is a valid value too and switches the
    // collider off.
    buff->SizeRate = SizeRate;
    return buff;
}

std::shared_ptr<IBuff> CrowdControlBuffInfo::CreateBuff(const BuffContext&, IEntity*) const {
    auto buff = Make<QARVO::Play::Entities::CrowdControlBuff>(*this);
    buff->CCType = CCType;
    return buff;
}

std::shared_ptr<IBuff> StopCoolTimeBuffInfo::CreateBuff(const BuffContext&, IEntity*) const {
    auto buff = Make<QARVO::Play::Entities::StopCoolTimeBuff>(*this);
    buff->StopTime = StopTime;
    return buff;
}
