#pragma once

#include <vector>

#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/maps/wave_data.h"
#include "lobby/shell/common/monster_element.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Lobby::Modes {

// The monster cells of a stage popup, cloned from a template under a root as a wave needs more, and
// kept for the popup's next stage.
class MonsterElementRow {
public:
    // Hides every cell; with a wave, shows its monsters in order, one cell each from the first (a null
    // monster leaves its cell hidden), with the wave set's rates.
    void Show(const MonsterElement* cellTemplate, platform::SceneObject* root, const ::WaveData* wave,
              const std::vector<const ::MonsterData*>& monsters);

    const std::vector<platform::Ref<MonsterElement>>& Elements() const { return _elements; }

private:
    // Clones named "Monster_1" and on, in the order made.
    void CreateElement(const MonsterElement& cellTemplate, platform::SceneObject& root, int count);

    std::vector<platform::Ref<MonsterElement>> _elements;
};

}  // namespace QARVO::Lobby::Modes
