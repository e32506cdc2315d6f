/*
 * Keeps one line of text and its editing state. Typing, pasting, Backspace and the setters all go
 * through Replace, which cleans the text, stores it, refreshes the display and then notifies.
 * Editing starts in ActivateInputField and ends in DeactivateInputField, which switch the system's
 * text input along with the focus flag.
 */
#include "platform/ui/input_field.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/sdl_library.h"
#include "platform/render/utf8.h"
#include "platform/ui/clipboard.h"

namespace platform {
namespace {

std::string SingleLine(std::string text) {
    // Line breaks are removed, not turned into spaces: "a\r\nb" becomes "ab".
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

void SetSystemTextInput(bool on) {
    // Without SDL's video subsystem there is no text input to switch, but the field's own focus
    // state still works.
    if (Sdl().SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (on) {
        Sdl().SDL_StartTextInput();
    } else {
        Sdl().SDL_StopTextInput();
    }
}

}  // namespace

void InputField::SetText(std::string text) { Replace(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Replace(std::move(text), false); }

void InputField::SetCharacterLimit(size_t limit) {
    characterLimit_ = limit;
    // Runs the current text through the new limit, so lowering it can shorten the text and raise
    // onValueChanged.
    Replace(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    ShowText();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    SetSystemTextInput(true);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that ends editing again returns at the check above
    // and onEndEdit is not raised twice.
    focused_ = false;
    SetSystemTextInput(false);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& event) {
    if (event.button == PointerButton::Left) ActivateInputField();
}

// Selection only routes the keyboard here; editing starts with the click that follows the press.
void InputField::OnSelect() {}

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnTextInput(std::string_view typed) {
    if (focused_) Replace(text_ + std::string(typed), true);
}

bool InputField::OnEditKey(EditKey key) {
    if (!focused_) return false;
    switch (key) {
        // Cuts at the start of the last character, not the last byte: "aé" is 3 bytes long and
        // becomes "a".
        case EditKey::Backspace: Replace(text_.substr(0, Utf8LastCharacterStart(text_)), true); break;
        // Text is only edited at its end, so there is nothing after it to delete; the key still
        // counts as handled.
        case EditKey::Delete: break;
        case EditKey::Enter:
            onSubmit.Invoke(text_);
            DeactivateInputField();
            break;
        case EditKey::Escape: DeactivateInputField(); break;
        case EditKey::Paste: OnTextInput(Clipboard::GetText()); break;
        case EditKey::Copy: Clipboard::SetText(text_); break;
    }
    return true;
}

void InputField::Awake() {
    if (Text* text = textComponent_.Get()) text->SetRichText(false);
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Replace(std::string text, bool notify) {
    text = SingleLine(std::move(text));
    // Cut after the line breaks are gone, so they use up none of the limit: with limit 3, "a\nbcd"
    // becomes "abc".
    if (characterLimit_ > 0) text = std::string(Utf8Prefix(text, characterLimit_));
    const bool changed = text != text_;
    text_ = std::move(text);
    // Shown before the event, so listeners find the display already up to date.
    ShowText();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
    if (Text* text = textComponent_.Get()) {
        text->SetRichText(false);
        text->SetText(text_);
    }
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

}  // namespace platform
