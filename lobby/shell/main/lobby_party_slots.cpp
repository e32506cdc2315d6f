/*
 * Shows the party's characters in the lobby and lets them speak when tapped. The panel indexes its
 * elements by slot type in Init, and its SetData then hands each one the character equipped there,
 * or none. A tap on an element picks a locale key, and PlayMessage runs one tween sequence that
 * fades the bubble in, types the text, holds it and fades it out. Init has to come before the
 * panel's SetData, which otherwise finds no slots to fill.
 */
#include "lobby/shell/main/lobby_party_slots.h"

#include <algorithm>
#include <utility>

#include "data/battle_records/actors/character_data.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/random/thread_local_random.h"
#include "platform/format/format.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::MainView {
namespace {

constexpr double kBubbleFadeInSeconds = 1.0;
constexpr double kTypingSeconds = 1.0;
constexpr double kHoldSeconds = 2.0;
constexpr double kBubbleFadeOutSeconds = 0.5;

double GameTime() { return platform::GameLoop::Current().GetClock().Time(); }

// The first `count` characters of a UTF-8 text, never cutting one in two.
std::string Typed(const std::string& text, size_t count) {
    size_t bytes = 0;
    // Each round takes one leading byte and then its continuation bytes (10xxxxxx). For a
    // three-byte Hangul syllable followed by "a", count 1 gives 3 bytes and count 2 gives 4; a
    // larger count gives the whole text.
    for (size_t shown = 0; bytes < text.size() && shown < count; ++shown) {
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0U) == 0x80U) ++bytes;
    }
    return text.substr(0, bytes);
}

// Counts the bytes that are not continuation bytes, which equals the number of rounds Typed needs
// for valid UTF-8.
size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

}  // namespace

std::string CharacterLobbySlotElement::LineKey(const std::string& characterId, CharacterSlotType slot, int number) {
    return platform::Format("Lobby_Character_Message_{0}_{1}_{2}", characterId, static_cast<int>(slot), number);
}

std::string CharacterLobbySlotElement::CommonLineKey(const std::string& characterId) { return "Lobby_Character_Message_" + characterId; }

void CharacterLobbySlotElement::Awake() {
    if (platform::Button* button = _slotBt.Get()) button->onClick.AddListener([this] { OnClick_Slot(); });
}

void CharacterLobbySlotElement::OnDestroy() {
    // The sequence's last callback captures this, so the sequence has to end before the element
    // does.
    _sequence.Kill();
    if (platform::Button* button = _slotBt.Get()) button->onClick.RemoveAllListeners();
}

// A null character empties the slot: bubble and picture are hidden and the rest is skipped. The
// picture is hidden first and shown again only for a character, so both cases start from the same
// state.
void CharacterLobbySlotElement::SetData(std::shared_ptr<Model::DB::Character> character) {
    if (platform::CanvasGroup* bubble = _messagePanel.Get()) bubble->Owner().SetActive(false);
    _character = std::move(character);
    platform::Image* image = _characterImage.Get();
    if (image) image->Owner().SetActive(false);
    if (!_character) return;
    if (image) image->Owner().SetActive(true);
    if (const ::CharacterData* info = _character->Info()) {
        // Any type other than Slot2 or Slot3 uses the first position. The record's units are
        // scaled for the canvas, so x = 1.5 becomes 240. Without a design record the element stays
        // where it is.
        const auto& position = _slotType == CharacterSlotType::Slot2   ? info->LobbySlot2_Pos
                               : _slotType == CharacterSlotType::Slot3 ? info->LobbySlot3_Pos
                                                                       : info->LobbySlot1_Pos;
        if (auto* rect = Owner().GetComponent<platform::RectTransform>()) rect->SetAnchoredPosition({position.x * kDesignUnit, position.y * kDesignUnit});
    }
    if (image) {
        // The character's portrait stands in until its lobby picture, when it has one, arrives.
        auto portrait = ::UI::Constant::GetCommonSprite("character_" + _character->Id + "_ui");
        // Without any picture the slot stays empty rather than showing a blank card.
        image->SetAlpha(portrait ? 1.0F : 0.0F);
        image->SetSprite(std::move(portrait));
        ::UI::Constant::SetRawLobbyCharacterSprite(*image, _character->Id, _slotType);
    }
    if (platform::Animator* animator = _animator.Get()) animator->Play(platform::EnumToString(_slotType));
}

void CharacterLobbySlotElement::OnClick_Slot() {
    if (!_character || _isCommonMessagePlaying) return;
    const double now = GameTime();
    // Taps at 10.0, 10.4, 10.9, 11.5 and 12.2 s count 1 to 5, and the fifth exceeds
    // kTapsBeforeCommonLine. A gap of exactly 1 s is no longer quick and restarts at 1.
    // _lastClickTime starts at -1000 so that the first tap isn't taken for a quick one.
    _clickCount = now - _lastClickTime < kQuickTapSeconds ? _clickCount + 1 : 1;
    _lastClickTime = now;
    if (_clickCount > kTapsBeforeCommonLine) {
        // Starting again from zero means the next common line needs five more taps.
        _clickCount = 0;
        PlayMessage(CommonLineKey(_character->Id), true);
        return;
    }
    const int number = Utill::RandomLib::ThreadLocalRandom::Range(1, kLineCount + 1);
    PlayMessage(LineKey(_character->Id, _slotType, number), false);
}

void CharacterLobbySlotElement::PlayMessage(std::string key, bool common) {
    messageKey_ = std::move(key);
    if (common) _isCommonMessagePlaying = true;
    platform::CanvasGroup* bubble = _messagePanel.Get();
    if (auto* rect = Owner().GetComponent<platform::RectTransform>()) rect->SetAsLastSibling();
    if (_sequence.IsActive()) _sequence.Complete(true);
    // Set again after Complete, because the closing callback of a common line clears the flag.
    if (common) _isCommonMessagePlaying = true;
    if (!bubble) {
        // With no bubble there is no sequence to clear the flag later, and the slot would ignore
        // taps from then on.
        _isCommonMessagePlaying = false;
        return;
    }
    bubble->Owner().SetActive(true);
    bubble->SetAlpha(0);
    const std::string text = LocaleManager::Instance().Get(messageKey_);
    QvText* label = _messageText.Get();
    if (label) label->SetText(std::string());
    const size_t length = CharacterCount(text);
    // The typing tween holds its own reference and a copy of the text, and looks the label up at
    // each step, so a label that has gone is skipped.
    platform::Ref<QvText> labelRef = _messageText;
    _sequence = platform::NewSequence();
    _sequence.Append(platform::FadeTo(*bubble, 1, kBubbleFadeInSeconds));
    // Typing joins the fade-in rather than following it, so a line takes 1 + 2 + 0.5 = 3.5 s in
    // all. The tweened number is cut to a whole count: 4.7 shows four characters.
    _sequence.Join(platform::TweenFloat(0, static_cast<float>(length), kTypingSeconds, [labelRef, text](float shown) {
                       if (QvText* live = labelRef.Get()) live->SetText(Typed(text, static_cast<size_t>(shown)));
                   }).SetEase(platform::Ease::OutQuad));
    _sequence.AppendInterval(kHoldSeconds);
    _sequence.Append(platform::FadeTo(*bubble, 0, kBubbleFadeOutSeconds));
    _sequence.AppendCallback([this, common] {
        if (common) _isCommonMessagePlaying = false;
    });
}

void CharacterLobbySlotPanel::Init() {
    _slots.clear();
    for (const auto& slot : _characterSlots) {
        // If two elements share a slot type, the later one in the list replaces the earlier; empty
        // references are left out.
        if (CharacterLobbySlotElement* element = slot.Get()) _slots[element->SlotType()] = slot;
    }
}

void CharacterLobbySlotPanel::SetData() {
    for (const auto& [type, slot] : _slots) {
        CharacterLobbySlotElement* element = slot.Get();
        if (!element) continue;
        const auto* found = MyInfo::EquippedCharacters().Find(static_cast<uint8_t>(type));
        // A slot with nobody equipped gets null, which clears a character shown there before.
        element->SetData(found ? *found : nullptr);
    }
}

// Null both for a type that Init did not index and for an element that no longer resolves.
CharacterLobbySlotElement* CharacterLobbySlotPanel::GetSlotElement(CharacterSlotType type) const {
    const auto found = _slots.find(type);
    return found == _slots.end() ? nullptr : found->second.Get();
}

}  // namespace QARVO::Lobby::MainView
