#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lobby/characters/select/character_element_list.h"
#include "lobby/characters/select/character_select_element.h"
#include "lobby/characters/select/character_select_type.h"
#include "platform/tween/sequence.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/template_ref.h"
#include "ui/popup/base_popup.h"
#include "ui/widgets/qv_button.h"

namespace QARVO::Lobby::CharacterPanel::Select {

// The character picker of the gear screens: every character of the design, an owned one showing what
// it wears of the caller's gear kind. It changes nothing: it hands the tapped character to the caller
// and closes (a character not owned comes as a placeholder of level -1, which callers ignore).
class CharacterSelectPopup : public UI::BasePopup {
public:
    static constexpr const char* Key = "CharacterSelectPopup";
    using Action = CharacterSelectElement::Action;

    // Fire-and-forget.
    static void Show(CharacterSelectType selectType, std::string selectedCharacterId, Action onClick);

    void SetData(CharacterSelectType selectType, std::string selectedCharacterId, Action onClick, int32_t actorMoveType);
    CharacterSelectElement* GetCharacterElement(const std::string& characterId) const { return _elements.Find(characterId); }
    const platform::Sequence& Sequence() const { return _sequence; }
    const std::vector<CharacterSelectElement*>& Elements() const { return _elements.Elements(); }

    void OnClickSelected(const CharacterSelectElement::CharacterRef& character);
    void Close() override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_root", &CharacterSelectPopup::_root, platform::Need::Required)
            .NestedTemplate("_element", &CharacterSelectPopup::_element, platform::Need::Required)
            .Reference("_allTypeBt", &CharacterSelectPopup::_allTypeBt)
            .Reference("_pierceTypeBt", &CharacterSelectPopup::_pierceTypeBt)
            .Reference("_normalTypeBt", &CharacterSelectPopup::_normalTypeBt)
            .Value("_fadeInTime", &CharacterSelectPopup::_fadeInTime);
    }

protected:
    void Start() override;

private:
    static platform::Task<void> Open(CharacterSelectType selectType, std::string selectedCharacterId, Action onClick);
    void SetMode(int32_t actorMoveType);

    Action _onClick;
    platform::Ref<platform::RectTransform> _root;
    platform::TemplateRef _element;
    CharacterElementList _elements;
    platform::Ref<UI::QvButton> _allTypeBt;
    platform::Ref<UI::QvButton> _pierceTypeBt;
    platform::Ref<UI::QvButton> _normalTypeBt;
    float _fadeInTime = 0.2f;
    CharacterSelectType _selectType = CharacterSelectType::Parts;
    std::string _selectedCharacterId;
    platform::Sequence _sequence;
};

}  // namespace QARVO::Lobby::CharacterPanel::Select
