#pragma once

#include <algorithm>
#include <vector>

#include "lobby/screens/quest/quest_data.h"
#include "player/db/progress_helper.h"

namespace QARVO::Lobby::Quest {

// One row per progress key from `rows` (design rows in table order): the unclaimed tier of the
// lowest target, the first of equal targets; claimed tiers are left out.
template <class T, class Rows>
std::vector<QuestData<T>> LowestUnclaimedTiers(const Rows& rows) {
    std::vector<QuestData<T>> listed;
    for (const T* row : rows) {
        if (!row) continue;
        const std::string key = row->GetProgressKey();
        if (Model::DB::ProgressHelper::IsRewarded(key, row->GetCount())) continue;
        auto last = std::find_if(listed.rbegin(), listed.rend(), [&](const QuestData<T>& r) { return r.ProgressKey() == key; });
        if (last == listed.rend()) {
            listed.push_back(QuestData<T>::Of(*row));
        } else if (last->Count() > row->GetCount()) {
            *last = QuestData<T>::Of(*row);
        }
    }
    return listed;
}

}  // namespace QARVO::Lobby::Quest
