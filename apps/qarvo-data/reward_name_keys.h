#pragma once

#include <map>
#include <string>

class StaticInfo;

// The text keys of the names that reward cells, drop-rate rows and item tooltips show for the goods of
// the design data: every item id whose design record has a name, and every random box. Each key maps
// to the id of the good it names, for the fault message.
class RewardNameKeys {
public:
    static std::map<std::string, std::string> Of(const StaticInfo& store);
};
