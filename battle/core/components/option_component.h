#pragma once

#include <vector>

#include "battle/core/components/icomponent.h"

class IOption;

namespace QARVO::Play::Components {
class HasOptionComponent;
}
namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

struct OptionComponentContext {
    QARVO::Play::Components::HasOptionComponent* Entity = nullptr;
    QARVO::Play::GSystem::ManagerCacheSystem* Cache = nullptr;
};

// The option cards applied to an actor, in the order picked; only a return empties the list.
//
// Lifetime: the cards belong to their design records, which the store keeps for the run.
class OptionComponent : public QARVO::Play::GSystem::IComponent {
public:
    void Init(QARVO::Play::Components::HasOptionComponent* entity, QARVO::Play::GSystem::ManagerCacheSystem* cache) {
        InitContext(entity, cache);
    }
    void InitContext(QARVO::Play::Components::HasOptionComponent* entity, QARVO::Play::GSystem::ManagerCacheSystem* cache) {
        _context = {entity, cache};
    }
    const OptionComponentContext& Context() const { return _context; }

    void AddOption(const IOption& option) { _options.push_back(&option); }
    const std::vector<const IOption*>& GetOptions() const { return _options; }
    void OnReturn() { _options.clear(); }

private:
    std::vector<const IOption*> _options;
    OptionComponentContext _context;
};
