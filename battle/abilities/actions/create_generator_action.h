#pragma once

#include <cstdint>

#include "battle/abilities/actions/abstract_delay_action.h"
#include "battle/abilities/generators/abstract_generator.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

// Places generators in timed events: each generate event makes, at once, one generator per (record
// id, placement attribute) pair and then waits its PostDelay; the update after the last wait ends the
// active phase. An id without a generator record is passed over.
class CreateGeneratorAction : public AbstractDelayAction, public Generator::IGeneratorConstructor {
public:
    CreateGeneratorAction(int32_t actionIndex, const CreateGeneratorActionInfo& info);

    void Start(bool force) override;
    // The PostDelay of every generate event but the last; only feeds the run's whole length.
    float ActiveTime() const override;
    Generator::GeneratorContext GetGeneratorContext() override;

protected:
    void ProcessActive(float dt) override;

private:
    void Generate(const Property::GenerateEvent& generateEvent);

    const CreateGeneratorActionInfo* _info;
    int32_t _shotEventIndex = 0;
    float _shotEventIntervalElapsedTime = 0;
    bool _fired = false;
};

}  // namespace QARVO::Play::Action
