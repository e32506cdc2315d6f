#pragma once

namespace UI {

// Marks the popups that show the character set of the top bar (the character information popup and
// those derived from it): when one becomes the top popup again because the popup above it closed,
// the top bar switches back to that set.
class ICharacterTopInfoPopup {
public:
    virtual ~ICharacterTopInfoPopup() = default;
};

}  // namespace UI
