#pragma once

#include <cstddef>
#include <string>

#include "platform/scene/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace platform {

// A single line of text the player types. A click focuses it (while interactable); typing appends,
// Backspace removes the last character, Ctrl+V pastes; Enter submits (onSubmit, then onEndEdit) and
// ends editing; Escape or focusing something else ends editing (onEndEdit). Line feeds never get in,
// and the character limit (0: none) counts characters, not bytes.
//
// The text component shows the text in plain mode, so whatever the player typed is never read as
// markup; the placeholder graphic shows while the text is empty.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
public:
    const std::string& GetText() const { return text_; }
    // Cut to a single line and the limit; raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    size_t CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(size_t limit);
    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing with onEndEdit; nothing when not editing.
    void DeactivateInputField();

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    void OnPointerClick(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view typed) override;
    bool OnEditKey(EditKey key) override;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        Selectable::DeclareFields(fields);
        fields.Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
            .Reference("textComponent", &InputField::textComponent_, Need::Required)
            .Reference("placeholder", &InputField::placeholder_)
            .Property("text", &InputField::GetText, &InputField::SetTextWithoutNotify);
    }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Replace(std::string text, bool notify);
    void ShowText();

    std::string text_;
    size_t characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace platform
