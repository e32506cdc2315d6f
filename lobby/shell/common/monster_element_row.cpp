/*
 * Refills a row of reusable monster cells: Show hides them all, clones the shortfall, then fills
 * cells by index. The list of cells never shrinks, so a later wave with fewer monsters leaves the
 * extra cells hidden.
 */
#include "lobby/shell/common/monster_element_row.h"

#include <string>

#include "platform/ui/templates/node_clone.h"

namespace QARVO::Lobby::Modes {

void MonsterElementRow::Show(const MonsterElement* cellTemplate, platform::SceneObject* root, const ::WaveData* wave,
                             const std::vector<const ::MonsterData*>& monsters) {
    for (const auto& cell : _elements) {
        if (MonsterElement* element = cell.Get()) element->Owner().SetActive(false);
    }
    if (!wave) return;
    // With 3 cells kept and 5 monsters, 2 clones are made, named Monster_4 and Monster_5. If
    // cloning stops early, the loop below ends at the cells there are and the remaining monsters
    // go unshown.
    if (monsters.size() > _elements.size() && cellTemplate && root) {
        CreateElement(*cellTemplate, *root, static_cast<int>(monsters.size() - _elements.size()));
    }
    for (size_t i = 0; i < monsters.size() && i < _elements.size(); ++i) {
        MonsterElement* element = _elements[i].Get();
        if (!element || !monsters[i]) continue;
        element->Owner().SetActive(true);
        element->SetData(*wave, *monsters[i]);
    }
}

void MonsterElementRow::CreateElement(const MonsterElement& cellTemplate, platform::SceneObject& root, int count) {
    for (int i = 0; i < count; ++i) {
        MonsterElement* cell = platform::CloneWithComponent(cellTemplate, &root);
        if (!cell) return;
        _elements.emplace_back(cell);
        cell->Owner().SetName("Monster_" + std::to_string(_elements.size()));
    }
}

}  // namespace QARVO::Lobby::Modes
