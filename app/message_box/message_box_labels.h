#pragma once

#include <optional>
#include <string>

#include "app/widgets/qv_text.h"
#include "foundation/locale/code_locale.h"

namespace UI {

// The texts the two message boxes share: the title, the message and the button labels.
class MessageBoxLabels {
public:
    // The given title, or the built-in one when it is empty.
    static void SetTitle(QvText* text, const std::string& title);
    // Written only when a text is given.
    static void SetIfGiven(QvText* text, const std::optional<std::string>& value);
    // The given label, or the built-in text when it is missing or empty.
    static void SetButtonLabel(QvText* text, const std::optional<std::string>& label, CodeLocale builtIn);
};

}  // namespace UI
