#pragma once

#include <optional>

#include "lobby/screens/quest/quest_data.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/sequence.h"
#include "platform/ui/virtual_list_cell.h"

namespace QARVO::Lobby::Quest {

// Base of the cells of quest-like lists: the cell's width follows the list, and a cell shown while
// its list asks for entrances fades in while it grows from nothing.
class QuestCellEntrance : public platform::VirtualListCell {
public:
    // Takes the content's width.
    void Init(platform::SceneObject& container);

protected:
    // The entrance over `fadeTime`, or the settled look without one.
    std::optional<platform::Sequence> PlayEntrance(bool fadeIn, float fadeTime);

    platform::Sequence _sequence;
};

template <class T>
class AbstractQuestCellView : public QuestCellEntrance {
public:
    // Each cell fills its widgets, then ends with the base's entrance.
    virtual std::optional<platform::Sequence> SetData(const QuestData<T>& /*data*/, bool fadeIn, float fadeTime) {
        return PlayEntrance(fadeIn, fadeTime);
    }
};

}  // namespace QARVO::Lobby::Quest
