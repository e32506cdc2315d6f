#pragma once

#include <string_view>

namespace QARVO::Play::View::GamePlayCharacter {

// The tutorial steps the battle screen starts and completes. The lobby's tutorial work installs its
// own; while none is installed the steps are skipped. Main thread only.
class HudTutorial {
public:
    virtual ~HudTutorial() = default;
    virtual void StartStep(std::string_view step) = 0;
    virtual void ClearStep(std::string_view step, bool playNext) = 0;

    // The installed tutorial or nullptr; the installer keeps it alive while installed.
    static HudTutorial* Current() { return _current; }
    static void SetCurrent(HudTutorial* tutorial) { _current = tutorial; }

private:
    inline static HudTutorial* _current = nullptr;
};

}  // namespace QARVO::Play::View::GamePlayCharacter
