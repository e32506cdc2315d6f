#pragma once

#include <vector>

#include "battle/core/components/icomponent.h"

class IOption;

// The option cards applied to an actor, in the order picked; nothing removes them.
//
// Lifetime: the cards belong to their design records, which the store keeps for the run.
class OptionComponent : public QARVO::Play::GSystem::IComponent {
public:
    void AddOption(const IOption& option) { _options.push_back(&option); }
    const std::vector<const IOption*>& Options() const { return _options; }

private:
    std::vector<const IOption*> _options;
};
