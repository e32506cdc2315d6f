#pragma once

namespace QARVO::Play::Fever {

// Where the battle keeps the fever gauge between battles: the player's progress records. A save is
// started and not waited for; its failure does not touch the battle.
class IFeverGaugeStore {
public:
    virtual ~IFeverGaugeStore() = default;
    virtual void SaveFeverGauge(float gauge) = 0;
};

}  // namespace QARVO::Play::Fever
