#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/params/character_slot_type.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::MainView {

// One party member standing in the lobby. A tap makes it say one of its five lines in a speech
// bubble; the fifth quick tap in a row (each within 1 s of the last) says its common line instead,
// and taps are ignored while that line plays. Main thread only.
class CharacterLobbySlotElement : public platform::Component {
public:
    static constexpr double kQuickTapSeconds = 1.0;
    static constexpr int kTapsBeforeCommonLine = 4;
    static constexpr int kLineCount = 5;
    // Canvas units per unit of the design record's lobby position.
    static constexpr float kDesignUnit = 160;

    CharacterSlotType SlotType() const { return _slotType; }
    const std::shared_ptr<Model::DB::Character>& Character() const { return _character; }

    void SetData(std::shared_ptr<Model::DB::Character> character);
    void OnClick_Slot();

    bool IsCommonMessagePlaying() const { return _isCommonMessagePlaying; }
    int ClickCount() const { return _clickCount; }
    std::string MessageKey() const { return messageKey_; }
    // The locale key of a line: the character's numbered line of the slot, or its common line.
    static std::string LineKey(const std::string& characterId, CharacterSlotType slot, int number);
    static std::string CommonLineKey(const std::string& characterId);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_slotType", &CharacterLobbySlotElement::_slotType)
            .Reference("_characterImage", &CharacterLobbySlotElement::_characterImage)
            .Reference("_slotBt", &CharacterLobbySlotElement::_slotBt)
            .Reference("_messagePanel", &CharacterLobbySlotElement::_messagePanel)
            .Reference("_messageText", &CharacterLobbySlotElement::_messageText)
            .Reference("_animator", &CharacterLobbySlotElement::_animator);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayMessage(std::string key, bool common);

    CharacterSlotType _slotType = CharacterSlotType::Slot1;
    platform::Ref<platform::Image> _characterImage;
    platform::Ref<platform::Button> _slotBt;
    platform::Ref<platform::CanvasGroup> _messagePanel;
    platform::Ref<QvText> _messageText;
    platform::Ref<platform::Animator> _animator;

    std::shared_ptr<Model::DB::Character> _character;
    platform::Sequence _sequence;
    int _clickCount = 0;
    double _lastClickTime = -1000;
    bool _isCommonMessagePlaying = false;
    std::string messageKey_;
};

// The party's characters standing in the lobby, one element per party slot.
class CharacterLobbySlotPanel : public platform::Component {
public:
    void Init();
    // Fills every slot from the party.
    void SetData();
    CharacterLobbySlotElement* GetSlotElement(CharacterSlotType type) const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_characterSlots", &CharacterLobbySlotPanel::_characterSlots);
    }

private:
    std::vector<platform::Ref<CharacterLobbySlotElement>> _characterSlots;
    std::map<CharacterSlotType, platform::Ref<CharacterLobbySlotElement>> _slots;
};

}  // namespace QARVO::Lobby::MainView
