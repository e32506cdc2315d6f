#pragma once

#include <memory>
#include <vector>

#include "battle/core/result/battle_result_service.h"

namespace QARVO::Play {

// A battle-result service that applies nothing: it keeps every result handed to it and sends
// GameResult, as the real service does once it has applied one. For headless runs and tests.
class RecordingBattleResultService : public IBattleResultService {
public:
    void ApplyGameResult(std::shared_ptr<EventDisp::GameResultParam> param) override;

    const std::vector<std::shared_ptr<EventDisp::GameResultParam>>& Results() const { return results_; }

private:
    std::vector<std::shared_ptr<EventDisp::GameResultParam>> results_;
};

}  // namespace QARVO::Play
