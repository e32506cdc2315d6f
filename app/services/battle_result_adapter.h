#pragma once

#include <memory>

#include "battle/core/result/battle_result_service.h"

// Hands a finished battle to the signed-in player's in-game service, which stores the clear and the
// rewards and then sends GameResult. Without signed-in services nothing can be stored: the result is
// sent on as it stands, so the result popup still leads back to the lobby.
class BattleResultAdapter : public QARVO::Play::IBattleResultService {
public:
    void ApplyGameResult(std::shared_ptr<QARVO::EventDisp::GameResultParam> param) override;
};
