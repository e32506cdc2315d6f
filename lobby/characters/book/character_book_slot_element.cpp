/*
 * Draws one character in a slot that can be filled again and again, and passes taps on to the
 * callback of the latest fill. SetData picks one of three looks: empty, not owned or owned. It
 * first sets what the looks share, then returns early for a character the player lacks, so the
 * steps after that may read the owned record.
 */
#include "lobby/characters/book/character_book_slot_element.h"

#include <utility>

#include "foundation/extensions/number_text.h"
#include "platform/scene/set_active.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::Book {

void CharacterBookSlotElement::Awake() {
    if (platform::Button* button = _bt.Get()) button->onClick.AddListener([this] { OnClick_Slot(); });
}

void CharacterBookSlotElement::OnDestroy() {
    if (platform::Button* button = _bt.Get()) button->onClick.RemoveAllListeners();
}

void CharacterBookSlotElement::SetEmpty(bool empty) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(empty ? 0.0f : 1.0f);
        group->SetInteractable(!empty);
        group->SetBlocksRaycasts(!empty);
    }
    SetActive(_grCharacter.Get(), !empty);
    SetActive(_grLock.Get(), empty);
    // The badge goes off in both looks; SetData sets it up again only for an owned character, when
    // asked to.
    if (RedDot::RedDotView* badge = _redDotView.Get()) badge->Active(false);
}

void CharacterBookSlotElement::SetData(const CharacterData* characterInfo, OnClick onClick, bool updateRedDot) {
    // Only the pointer is kept, and a later tap reads through it, so the record must outlive its
    // stay in this slot.
    _characterInfo = characterInfo;
    if (!characterInfo) {
        // Dropping the old callback keeps a reused slot from reporting a tap for its former
        // character.
        _onClick = nullptr;
        SetEmpty(true);
        return;
    }
    SetEmpty(false);
    const std::string id = characterInfo->Id.value_or("");
    const auto owned = MyInfo::Characters().Get(id);
    // A character the player lacks has no rank of its own, so the portrait is chosen as for rank
    // 1.
    const int32_t rank = owned ? owned->Rank : 1;
    _onClick = std::move(onClick);
    if (Common::RankElement* stars = _rankElement.Get()) stars->Owner().SetActive(owned != nullptr);
    if (QvText* level = _levelText.Get()) level->Owner().SetActive(owned != nullptr);
    // Made transparent first, because the slot may still carry the glow of an earlier owned
    // character and the early return below would leave it.
    if (platform::Image* glow = _backGlowImage.Get()) glow->SetColor(platform::Color::White().WithAlpha(0));
    if (QvText* name = _nameText.Get()) name->SetLocale(characterInfo->Name());
    if (platform::Image* portrait = _characterImage.Get()) {
        UI::Constant::SetCharacterSprite(*portrait, id, rank);
        portrait->SetColor(owned ? platform::Color::White() : UI::ColorConstant::Gray);
    }
    if (!owned) return;
    if (RedDot::RedDotView* badge = _redDotView.Get(); badge && updateRedDot) {
        // The registration made for an earlier fill is dropped before the new type is set; the
        // type is the prefix plus the id, so id 12 gives Book_Char_12.
        badge->Unregister();
        badge->SetRedDotType(kBadgePrefix + id);
    }
    if (Common::RankElement* stars = _rankElement.Get()) stars->SetData(owned->Rank, kMaxStars);
    if (QvText* level = _levelText.Get()) level->SetText(Extensions::ToLevelString(owned->Level));
    if (platform::Image* glow = _backGlowImage.Get()) {
        const auto& c = characterInfo->BackGlowColor;
        glow->SetColor(platform::Color::FromBytes(c.r, c.g, c.b, c.a));
    }
}

void CharacterBookSlotElement::OnClick_Slot() {
    // Taps do nothing while the slot is empty or was filled without a callback.
    if (_onClick && _characterInfo) _onClick(*_characterInfo);
}

bool CharacterBookSlotElement::ShowsLock() const {
    const platform::SceneObject* lock = _grLock.Get();
    return lock && lock->ActiveSelf();
}

}  // namespace QARVO::Lobby::Book
