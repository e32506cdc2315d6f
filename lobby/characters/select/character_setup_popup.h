#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/params/character_params.h"
#include "lobby/characters/select/character_element_list.h"
#include "lobby/characters/select/character_mini_slot.h"
#include "lobby/characters/select/character_select_element.h"
#include "platform/tween/sequence.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/template_ref.h"
#include "ui/popup/base_popup.h"
#include "ui/widgets/qv_button.h"

namespace QARVO::Lobby::CharacterPanel::Select {

// The party setup: three party slots over a list of every character of the design. Tapping an owned
// character outside the party puts it in the first free slot, tapping a member opens its information,
// tapping a slot takes its character out. Every change is a request to the character service; the
// popup redraws when the service's event arrives.
class CharacterSetupPopup : public UI::BasePopup {
public:
    static constexpr const char* Key = "CharacterSetupPopup";
    static constexpr float kDefaultFadeInTime = 0.2f;

    // Fire-and-forget.
    static void Show();

    void SetData(int32_t actorMoveType);
    CharacterMiniSlot* GetMiniSlot(int32_t index) const;
    CharacterSelectElement* GetCharacterElement(const std::string& characterId) const;
    const platform::Sequence& Sequence() const { return _sequence; }
    int32_t ActorMoveType() const { return _actorMoveType; }
    const std::vector<CharacterSelectElement*>& Elements() const { return _elements.Elements(); }

    void OnClickSelected(const CharacterSelectElement::CharacterRef& character);
    void OnClickMiniSlot(CharacterSlotType slot);
    void OnEquipCharacter(std::shared_ptr<QARVO::EventDisp::OnEquipCharacterParam> param);
    void OnEnhanceCharacter(std::shared_ptr<QARVO::EventDisp::OnEnhanceCharacterParam> param);

    void Close() override;
    const QARVO::EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.ReferenceList("_characterMiniSlots", &CharacterSetupPopup::_characterMiniSlots, platform::Need::Required)
            .Reference("_root", &CharacterSetupPopup::_root, platform::Need::Required)
            .NestedTemplate("_element", &CharacterSetupPopup::_element, platform::Need::Required)
            .Reference("_allTypeBt", &CharacterSetupPopup::_allTypeBt)
            .Reference("_pierceTypeBt", &CharacterSetupPopup::_pierceTypeBt)
            .Reference("_normalTypeBt", &CharacterSetupPopup::_normalTypeBt)
            .Reference("_battlePowerBt", &CharacterSetupPopup::_battlePowerBt)
            .Value("_fadeInTime", &CharacterSetupPopup::_fadeInTime);
    }

protected:
    void Start() override;

private:
    static platform::Task<void> Open();

    std::vector<platform::Ref<CharacterMiniSlot>> _characterMiniSlots;
    platform::Ref<platform::RectTransform> _root;
    platform::TemplateRef _element;
    CharacterElementList _elements;
    platform::Ref<UI::QvButton> _allTypeBt;
    platform::Ref<UI::QvButton> _pierceTypeBt;
    platform::Ref<UI::QvButton> _normalTypeBt;
    platform::Ref<UI::QvButton> _battlePowerBt;
    float _fadeInTime = kDefaultFadeInTime;
    int32_t _actorMoveType = -1;
    platform::Sequence _sequence;
    bool _endSequence = false;
};

}  // namespace QARVO::Lobby::CharacterPanel::Select
