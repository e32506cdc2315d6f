#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"
#include "platform/datetime/date_time.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::DB {

// The completed steps of the main tutorial (record "Tutorial") or of the sub tutorials ("SubTutorial").
class Tutorial : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Tutorial";

    std::string TutorialId;
    // Member names of the completed kinds, in completion order.
    std::vector<std::string> CompleteTutorials;
    platform::DateTime CompleteTime = platform::DateTime::MinValue;

    std::string GetMainKey() const override { return TutorialId; }
    std::string MainKeyName() const override { return "TutorialId"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("TutorialId", &Tutorial::TutorialId), Member("CompleteTutorials", &Tutorial::CompleteTutorials),
                          Member("CompleteTime", &Tutorial::CompleteTime)};
    }
};

class TutorialHelper {
public:
    static std::string GetTutorialId() { return "Tutorial"; }
};

class SubTutorialHelper {
public:
    static std::string GetSubTutorialId() { return "SubTutorial"; }
};

}  // namespace QARVO::Model::DB
