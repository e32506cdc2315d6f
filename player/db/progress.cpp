/*
 * Builds the one-line text form of a progress counter from its three stored fields.
 */
#include "player/db/progress.h"

namespace QARVO::Model::DB {

std::string Progress::GetToString() const {
    return "Progress => Key : " + Key + ", Value : " + std::to_string(Value) + ", RewardedValue : " + std::to_string(RewardedValue);
}

}  // namespace QARVO::Model::DB
