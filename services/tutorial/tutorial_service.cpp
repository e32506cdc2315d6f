/*
 * Marks tutorials as completed in the player's cache first and in the cloud afterwards. Both
 * public methods follow the same path: refuse a repeat by the cached list of kinds, extend the
 * cached record, extend that list, then fill a batch and hand it to CommitRecord. The cache and
 * the callback are thus done by the time the task is returned, and only the commit is left to wait
 * for.
 */
#include "services/tutorial/tutorial_service.h"

#include <algorithm>
#include <memory>
#include <string>

#include "cloud/tabulon_manager.h"
#include "foundation/time/server_time.h"
#include "player/db/error_code.h"
#include "player/db/tutorial.h"
#include "player/my_info/my_info.h"

namespace QARVO::Server::Service {
namespace {

using Model::DB::Tutorial;

// The cached record of `id` with `name` appended and stamped now, put back into the cache.
std::shared_ptr<Tutorial> RecordCompletion(const std::string& id, std::string name, const ServerTime& clock) {
    // The first completion finds no record, so one is made here; without the Set below, later
    // calls would not find it.
    auto record = MyInfo::Tutorials().Get(id);
    if (!record) {
        record = std::make_shared<Tutorial>();
        record->TutorialId = id;
    }
    // Names are appended with no check for duplicates; the callers have to rule those out through
    // the completed lists.
    record->CompleteTutorials.push_back(std::move(name));
    record->CompleteTime = clock.Utc;
    MyInfo::Tutorials().Set(id, record);
    return record;
}

// Takes the batch by value so that it lives in the coroutine's frame: CommitBatch gets a pointer
// to it, which must hold until the commit has been awaited.
platform::Task<void> CommitRecord(TabulonBatch batch) {
    auto commit = TabulonManager::Instance().CommitBatch(&batch);
    co_await commit;
}

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

platform::Task<void> TutorialService::CompleteTutorial(TutorialType tutorialType, bool isSkip) {
    // This name is what the record stores, so renaming an enumerator changes what is written.
    const std::string name(platform::EnumName(tutorialType));
    if (Holds(MyInfo::CompletedTutorials(), tutorialType)) {
        ErrorLog(static_cast<int32_t>(ErrorCode::AlreadyProcessed),
                 "CompleteTutorial() => AlreadyComplete Mission. tutorialType = " + name);
        return platform::Task<void>::CompletedTask();
    }
    RecordCompletion(Model::DB::TutorialHelper::GetTutorialId(), name, clock_);
    // From here on a second call for this kind is refused, whatever becomes of the commit.
    MyInfo::CompletedTutorials().push_back(tutorialType);
    if (!isSkip && callbacks_ != nullptr) callbacks_->OnCompleteTutorial();
    auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    // Read from the cache again after the callback, so the batch takes the record as the cache
    // holds it by then.
    tabulon.AddSetBatch(&batch, MyInfo::Tutorials().Get(Model::DB::TutorialHelper::GetTutorialId()));
    return CommitRecord(std::move(batch));
}

platform::Task<void> TutorialService::CompleteSubTutorial(SubTutorialType tutorialType) {
    const std::string name(platform::EnumName(tutorialType));
    if (Holds(MyInfo::CompletedSubTutorials(), tutorialType)) {
        ErrorLog(static_cast<int32_t>(ErrorCode::AlreadyProcessed),
                 "CompleteSubTutorial() => AlreadyComplete Mission. tutorialType = " + name);
        return platform::Task<void>::CompletedTask();
    }
    auto record = RecordCompletion(Model::DB::SubTutorialHelper::GetSubTutorialId(), name, clock_);
    MyInfo::CompletedSubTutorials().push_back(tutorialType);
    auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetBatch(&batch, record);
    // Here the batch is filled before the callback runs, unlike in CompleteTutorial.
    if (callbacks_ != nullptr) callbacks_->OnCompleteSubTutorial();
    return CommitRecord(std::move(batch));
}

}  // namespace QARVO::Server::Service
