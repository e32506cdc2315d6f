/*
 * Fills the panel with a monster's icon and text, then runs one fade sequence on the canvas group.
 */
#include "battle/view/cutscene/in_game_message_panel.h"

#include "battle/core/entities/monster_entity.h"
#include "data/battle_records/actors/monster_data.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"
#include "ui/sprites/constant.h"

void InGameMessagePanel::ShowActorMessage(const ActorEntity* actorEntity, const std::string& message) {
    // The cast gives null for a null actor as well as for one that is not a monster, and both
    // leave the panel untouched.
    const auto* monster = dynamic_cast<const MonsterEntity*>(actorEntity);
    if (monster == nullptr) return;
    if (platform::Image* icon = _icon.Get()) {
        auto sprite = monster->MonsterInfo != nullptr ? UI::Constant::GetIngameMonsterIcon(monster->MonsterInfo->MessageIconId) : nullptr;
        if (sprite) icon->SetSprite(sprite);
        // Without a sprite the icon is hidden, so a picture from an earlier message does not stay
        // beside the new text.
        icon->Owner().SetActive(sprite != nullptr);
    }
    if (QvText* text = _messageText.Get()) text->SetLocale(message);
    if (auto* rect = Owner().GetComponent<platform::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) return;
    // Starting from 0 makes the first fade visible. The whole run takes 0.5 + 1 + 0.5 = 2 seconds.
    group->SetAlpha(0);
    platform::NewSequence()
        .Append(platform::FadeTo(*group, 1, kFadeSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(platform::FadeTo(*group, 0, kFadeSeconds))
        .SetTarget(*group);
}
