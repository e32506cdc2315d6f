#pragma once

// The one thing the growth rules ask of a button: its look (enabled or disabled) and whether it
// takes clicks. The game's localised button implements it.
class IQvButton {
public:
    virtual ~IQvButton() = default;
    virtual void SetEnable(bool enable, bool interactable) = 0;
};
