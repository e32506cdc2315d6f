/*
 * Keeps each result before sending it as GameResult, so a handler that looks at Results() already
 * finds the new entry there.
 */
#include "battle/core/result/recording_battle_result_service.h"

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"

namespace QARVO::Play {

void RecordingBattleResultService::ApplyGameResult(std::shared_ptr<EventDisp::GameResultParam> param) {
    results_.push_back(param);
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::GameResult, param);
}

}  // namespace QARVO::Play
