/*
 * Builds the text form of a tutorial record, joining the completed steps into one bracketed,
 * comma-separated list.
 */
#include "player/db/tutorial.h"

namespace QARVO::Model::DB {

std::string Tutorial::GetToString() const {
    std::string steps;
    for (const auto& step : CompleteTutorials) steps += (steps.empty() ? "" : ", ") + step;
    return "Tutorial => TutorialId : " + TutorialId + ", CompleteTutorials : [" + steps + "]";
}

}  // namespace QARVO::Model::DB
