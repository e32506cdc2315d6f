#pragma once

#include <cstdint>
#include <string>

#include "platform/core/enum_reflection.h"
#include "services/quest/mission_helper.h"

// The categories of the quest popup's tabs.
QARVO_ENUM(QuestCategoryType, int32_t, Undefined = 0, Daily = 1, Weekly = 2, Main = 3, Achievement = 4)

namespace QARVO::Lobby::Quest {

// One row of a quest-like list: a design row with the player's counter as last read and its state.
//
// Lifetime: Info belongs to the design tables and lives as long as they do.
template <class T>
struct QuestData {
    const T* Info = nullptr;
    uint64_t ProgressValue = 0;
    ::QARVO::Lobby::Quest::QuestCondition QuestCondition = QuestCondition::Open;
    int32_t DisplayOrder = 0;

    std::string ProgressKey() const { return Info->GetProgressKey(); }
    uint64_t Count() const { return Info->GetCount(); }
    bool IsActive() const { return static_cast<int32_t>(QuestCondition) < 2; }
    bool IsCompletable() const { return QuestCondition == QuestCondition::Completable; }
    bool IsClose() const { return QuestCondition == QuestCondition::Close; }
    bool IsCompleted() const { return QuestCondition == QuestCondition::Completed; }

    // A row of `info` at the player's current counter.
    static QuestData Of(const T& info, int32_t displayOrder = 0);
};

// The player's counter of a progress key; 0 without a record.
uint64_t ProgressValueOf(const std::string& key);

template <class T>
QuestData<T> QuestData<T>::Of(const T& info, int32_t displayOrder) {
    const uint64_t counter = ProgressValueOf(info.GetProgressKey());
    return QuestData{&info, counter, MissionHelper::GetCondition(info, counter), displayOrder};
}

}  // namespace QARVO::Lobby::Quest
