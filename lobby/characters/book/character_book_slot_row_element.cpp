/*
 * Fills the slots of one grid row and builds the sequence that makes them pop in from left to
 * right. The sequence is kept for the next fill, which must finish it before reusing the slots,
 * and is also returned so that the list view can chain it after other rows.
 */
#include "lobby/characters/book/character_book_slot_row_element.h"

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"

namespace QARVO::Lobby::Book {

platform::Sequence CharacterBookSlotRowElement::SetData(const std::vector<const CharacterData*>& characters,
                                                        const CharacterBookSlotElement::OnClick& onClick, float fadeTime) {
    if (_sequence.IsActive()) _sequence.Complete(false);
    _sequence = platform::NewSequence();
    for (size_t i = 0; i < _views.size(); ++i) {
        CharacterBookSlotElement* slot = _views[i].Get();
        if (!slot) continue;
        // Slots past the end of a short row get null, which clears what they showed before the row
        // was reused.
        slot->SetData(i < characters.size() ? characters[i] : nullptr, onClick, true);
        slot->Owner().SetActive(true);
        platform::CanvasGroup* group = slot->CanvasGroup();
        if (!group) continue;
        const platform::Vector3 shown{kSlotScale, kSlotScale, kSlotScale};
        group->SetAlpha(0);
        // Full scale is set before the tween is made, since ScaleFrom is given only the start, 0,
        // and not the end.
        slot->GetTransform().SetLocalScale(shown);
        // Append waits for the slot before it, while Join scales alongside the fade. At a fade
        // time of 0.2, five slots take 5 * 0.2 = 1.0 in all.
        _sequence.Append(platform::FadeTo(*group, 1, fadeTime));
        _sequence.Join(platform::ScaleFrom(slot->Owner(), 0.0f, fadeTime));
        const platform::Ref<CharacterBookSlotElement> kept(*slot);
        // Pins the final alpha and scale; the slot is looked up again because it may have been
        // destroyed before the callback runs.
        _sequence.AppendCallback([kept, shown] {
            CharacterBookSlotElement* live = kept.Get();
            if (!live) return;
            if (platform::CanvasGroup* liveGroup = live->CanvasGroup()) liveGroup->SetAlpha(1);
            live->GetTransform().SetLocalScale(shown);
        });
    }
    return _sequence;
}

}  // namespace QARVO::Lobby::Book
