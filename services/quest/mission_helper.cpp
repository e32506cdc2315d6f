/*
 * Judges a mission by its claimed reward first and its count second.
 */
#include "services/quest/mission_helper.h"

#include "player/db/progress_helper.h"

namespace QARVO::Lobby::Quest {

QuestCondition MissionHelper::GetCondition(const IProgressMission& info, uint64_t progressCount) {
    if (Model::DB::ProgressHelper::IsRewarded(info.GetProgressKey(), info.GetCount())) return QuestCondition::Completed;
    // With a target of 10, a count of 9 is Open and 10 is Completable.
    return progressCount < info.GetCount() ? QuestCondition::Open : QuestCondition::Completable;
}

}  // namespace QARVO::Lobby::Quest
