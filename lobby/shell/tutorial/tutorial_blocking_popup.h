#pragma once

namespace QARVO::Lobby {

// Marks a popup under which no lobby tutorial starts while it is the top popup. The popup class
// derives from this beside its popup base, so the tutorials need not know the screens above them.
class TutorialBlockingPopup {
public:
    virtual ~TutorialBlockingPopup() = default;
};

}  // namespace QARVO::Lobby
