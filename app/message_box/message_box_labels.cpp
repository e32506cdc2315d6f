/*
 * Fills message box labels, falling back to built-in localised texts; a null label is skipped.
 */
#include "app/message_box/message_box_labels.h"

#include "foundation/locale/code_locale_manager.h"

namespace UI {

void MessageBoxLabels::SetTitle(QvText* text, const std::string& title) {
    if (text) text->SetText(title.empty() ? CodeLocaleManager::GetValue(CodeLocale::BuiltIn_UI_MessageBox_Title) : title);
}

void MessageBoxLabels::SetIfGiven(QvText* text, const std::optional<std::string>& value) {
    if (text && value) text->SetText(*value);
}

void MessageBoxLabels::SetButtonLabel(QvText* text, const std::optional<std::string>& label, CodeLocale builtIn) {
    if (!text) return;
    // Switched on every time, so a label hidden earlier shows again.
    text->Owner().SetActive(true);
    // Presence is tested before emptiness, because a missing label must not be dereferenced.
    text->SetText(label && !label->empty() ? *label : CodeLocaleManager::GetValue(builtIn));
}

}  // namespace UI
