#include "lobby/characters/book/monster_book_info_panel.h"

#include <utility>

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"

namespace QARVO::Lobby::Book {

void MonsterBookInfoPanel::Awake() {
    if (platform::Button* button = _btClose.Get()) button->onClick.AddListener([this] { OnClick_Clise(); });
}

void MonsterBookInfoPanel::OnDestroy() {
    if (platform::Button* button = _btClose.Get()) button->onClick.RemoveAllListeners();
}

// A fly-in still under way ends first, so the slot starts from its own place and size.
void MonsterBookInfoPanel::SetData(const ::MonsterData& monster, platform::RectTransform* origin, Action onClose) {
    _onClose = std::move(onClose);
    _origin = platform::Ref<platform::RectTransform>(origin);
    Modes::MonsterElement* slot = _selectedSlot.Get();
    if (slot) slot->SetData(&monster, nullptr);
    if (platform::CanvasGroup* group = _grBookOption.Get()) group->SetAlpha(0);
    if (flyIn_.IsActive()) flyIn_.Complete(true);
    flyIn_ = platform::NewSequence();
    auto* rect = slot ? slot->Owner().GetComponent<platform::RectTransform>() : nullptr;
    if (rect && origin) {
        const platform::Vector2 from = origin->WorldPosition();
        const platform::Vector2 to = rect->WorldPosition();
        const platform::Ref<platform::RectTransform> moving(*rect);
        rect->SetWorldPosition(from);
        flyIn_.Append(platform::TweenFloat(0, 1, MoveTime, [moving, from, to](float t) {
            if (platform::RectTransform* live = moving.Get()) live->SetWorldPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }));
        const platform::Vector2 ownSize = rect->SizeDelta();
        rect->SetSizeDelta(origin->SizeDelta());
        flyIn_.Join(platform::SizeDeltaTo(*rect, ownSize, MoveTime));
        const platform::Vector2 originScale = origin->LocalScale();
        flyIn_.Join(platform::ScaleFrom(slot->Owner(), platform::Vector3{originScale.x, originScale.y, 1}, MoveTime));
    }
    if (platform::CanvasGroup* group = _grBookOption.Get()) flyIn_.Append(platform::FadeTo(*group, 1, FadeTime));
}

void MonsterBookInfoPanel::OnClick_Clise() {
    if (_onClose) _onClose();
}

}  // namespace QARVO::Lobby::Book
