#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/db/time_reward.h"
#include "services/internal/progress_key_table.h"

class ServerTime;

namespace QARVO::Server {
class TabulonBatch;
}

namespace QARVO::Server::InternalService {

// The daily and weekly quest rules: which quests are open, the table that feeds their counters,
// and the resets that delete those counters. The table is built on first use and kept until a
// reset clears it, so a quest claimed in between still counts until then. Main thread only.
class QuestService {
public:
    // The ids of the daily, then the weekly quests whose reward is not yet taken, in table order.
    static std::vector<std::string> MakeOpenQuestList();
    // Base key to the counter keys of the open exclusive quests (built when empty).
    static const ProgressKeyTable& GetQuestProgressKeys();

    // Both resets, with the cached "DailyQuest" and "WeeklyQuest" records.
    static void ResetQuest(TabulonBatch& batch, const ServerTime& clock);
    // When no record exists or a daily reset has passed since its time: the record takes the
    // server time and is queued, and every daily quest counter is deleted.
    static void ResetDailyQuest(TabulonBatch& batch, std::shared_ptr<Model::DB::TimeReward> dailyQuestTimeReward,
                                const ServerTime& clock);
    // The same with the weekly reset and the weekly quests.
    static void ResetWeeklyQuest(TabulonBatch& batch, std::shared_ptr<Model::DB::TimeReward> weeklyQuestTimeReward,
                                 const ServerTime& clock);
    // Clears the table and deletes the counters of every weekly (or daily) quest.
    static void RemoveMission(TabulonBatch& batch, bool isWeeklyQuest);

    // Forgets the table, as a reset does.
    static void ClearTable() { QuestProgressKeys.Clear(); }

private:
    static inline ProgressKeyTable QuestProgressKeys;
};

}  // namespace QARVO::Server::InternalService
