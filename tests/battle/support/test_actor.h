#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/core/components/status_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/presentation/actor_direction_controller.h"
#include "battle/core/presentation/hp_bar.h"
#include "battle/core/systems/status_system.h"
#include "platform/scene/transform.h"

// Takes down the super-armour heals it is asked to show.
class RecordingHpBar : public HpBar {
public:
    struct Heal {
        int32_t amount;
        float ratio;
        DamageFontType type;
    };
    void SetSuperArmorHeal(int32_t amount, float superArmorRatio, DamageFontType type) override {
        heals.push_back({amount, superArmorRatio, type});
    }
    std::vector<Heal> heals;
};

// A presentation controller with a model transform of its own and a recording hp bar.
class TestActorController : public ActorDirectionController {
public:
    platform::Transform* ModelTransform() const override { return model; }
    ::HpBar* HpBar() const override { return const_cast<RecordingHpBar*>(&hpBar); }

    platform::Transform* model = nullptr;
    RecordingHpBar hpBar;
};

// An actor of a chosen kind whose stats are the given bases, as the kinds fill theirs; it carries the
// trigger component too, so that it can take a kind's whole component list.
class TestActor : public ActorEntity, public QARVO::Play::Components::HasTriggerComponent {
public:
    using Stats = std::vector<std::pair<StatusType, float>>;

    TestActor(::ActorType type, Stats stats) : type_(type), stats_(std::move(stats)) {}

    ::ActorType ActorType() const override { return type_; }
    TeamType Team() const override { return type_ == ::ActorType::Character ? TeamType::Gorix : TeamType::Monster; }
    ActorDirectionController* ActorController() const override { return controller; }
    void InitStatusComponent(StatusComponent& component) override {
        for (const auto& [type, base] : stats_) {
            auto status = QARVO::Play::GSystem::StatusSystem::GetIdleStatus(base, type);
            if (StatusComponent::IsIntStatus(type)) {
                component.AddIntStatus(type, std::move(status));
            } else {
                component.AddFloatStatus(type, std::move(status));
            }
        }
    }
    // A stand-in for the character kind: an address that names this actor, never read through.
    CharacterEntity* AsCharacterEntity() override {
        return type_ == ::ActorType::Character ? reinterpret_cast<CharacterEntity*>(this) : nullptr;
    }
    ::TriggerDelegate* TriggerDelegate() const override { return nullptr; }

    TestActorController* controller = nullptr;

private:
    ::ActorType type_;
    Stats stats_;
};
