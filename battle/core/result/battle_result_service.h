#pragma once

#include <memory>

namespace QARVO::EventDisp {
class GameResultParam;
}

namespace QARVO::Play {

// Where a battle hands its result: the battle-result service completes it, applies it to the
// player's documents and then sends GameResult. The result is whole when handed on: it points into
// no battle world, so the service may finish it after the world has gone.
class IBattleResultService {
public:
    virtual ~IBattleResultService() = default;
    virtual void ApplyGameResult(std::shared_ptr<EventDisp::GameResultParam> param) = 0;
};

}  // namespace QARVO::Play
