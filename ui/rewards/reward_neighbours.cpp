/*
 * Keeps one shared set of hooks, built empty on first use.
 */
#include "ui/rewards/reward_neighbours.h"

namespace QARVO::Common::UI {

RewardNeighbours& RewardNeighbours::Installed() {
    static RewardNeighbours hooks;
    return hooks;
}

}  // namespace QARVO::Common::UI
