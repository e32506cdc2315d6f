#pragma once

#include <string>
#include <vector>

class StaticInfo;

// Every stage that opens a stage group or a mode must exist: the chapter that unlocks each group the
// content has stages of, and the chapter that opens the hard map when the content has hard stages.
// Each fault names the stage row that needs the gate and the missing gate stage.
class StageGateCheck {
public:
    static std::vector<std::string> Run(const StaticInfo& store);
};
