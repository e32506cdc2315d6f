#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace QARVO::Lobby {

namespace MainView {
class UIContentIcon;
}

// The lobby's main screen as the shell's own pieces see it: the flags that hold the lobby tutorials
// back and the bag icon goods fly to. The main screen is built on the screens it opens, so it lives
// above the shell and derives from this; it is Current from its Awake to its destruction. Main thread only.
class LobbyMainScreen : public platform::Component {
public:
    static LobbyMainScreen* Current() { return current_.Get(); }

    // Where goods fly when they go into the bag.
    virtual MainView::UIContentIcon* BagIcon() const = 0;

    bool CanShowAttendance = false;
    bool LevelUpPopupOpen = false;
    bool CharacterEnahncePopupOpen = false;

protected:
    inline static platform::Ref<LobbyMainScreen> current_;
};

}  // namespace QARVO::Lobby
