#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/option_component.h"

class CharacterEntity;
class IOption;
class OptionData;

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;

// Holds the option cards of the characters and applies a picked card to every live character.
class OptionSystem : public ComponentSystem<OptionComponent, Components::HasOptionComponent> {
public:
    // Applies the card to every live character, in the order of the characters-by-id table.
    void AddOption(const OptionData& optionData);
    // Applies one effect to one character, records it there and announces it.
    void AddOption(const IOption& option, CharacterEntity& entity);

    // Binds the card list to its character and the world once the entity's components exist.
    void InitComponent(Entities::IEntity& entity) override;
    void SetContext(Components::HasOptionComponent& entity, OptionComponent& component) override;

protected:
    void OnCreate() override;

private:
    ManagerCacheSystem* _cache = nullptr;
};

}  // namespace QARVO::Play::GSystem
