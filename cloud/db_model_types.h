#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docdb/document_path.h"

namespace QARVO::Server {

// The subcollection of each player document kind under the bound account, by the kind's
// collection name (its ModelName; a subclass such as Gold files under its base's "Money").
using ModelCollections = std::map<std::string, platform::CollectionPath, std::less<>>;

// The collection names of the player document kinds kept under an account, in their fixed order:
// Attendance, Book, Character, Consume, Equipment, Rune, Relic, GameEvent, IssueSerial, Mail,
// MapClear, Money, Progress, SeasonPass, ShopHistory, TimeReward, GrowthFound, Tutorial, UserLog,
// MyFriend.
const std::vector<std::string_view>& DBModelTypeNames();

// One subcollection of `account` per kind, named after the kind.
ModelCollections CollectionsUnder(const platform::DocumentPath& account);

}  // namespace QARVO::Server
