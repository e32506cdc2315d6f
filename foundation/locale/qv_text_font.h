#pragma once

#include <memory>

#include "platform/text/font.h"

// What the font manager needs of a localised text widget: its font, read and set, and whether its
// template fixes the font (such a widget keeps the font it was given).
//
// The widget registers itself with the font manager when it starts and unregisters when it is
// destroyed; the manager only refers to it in between.
class IQvTextFont {
public:
    virtual ~IQvTextFont() = default;
    virtual std::shared_ptr<platform::Font> GetFont() const = 0;
    virtual void SetFont(std::shared_ptr<platform::Font> font) = 0;
    virtual bool IsFixedFont() const = 0;
};
