/*
 * Opens a detail card for a part, rune or relic as a popup and places it beside a target object. A
 * Show overload passes its piece to Open, which packs the flags and the fill into callbacks for
 * UI::OpenPopup. The fill picks the SetData overload by the piece's type, and SetData ends in
 * Place, which makes the card transparent and starts Reposition. Reposition waits for the layout,
 * moves and clamps the card, and only then reveals it. The target travels as a Ref and is tested
 * for null when it is finally used, because opening and layout take time.
 */
#include "lobby/characters/gear/equipment_desc_tooltip.h"

#include <utility>

#include "platform/async/fire_and_forget.h"
#include "platform/ui/layout_rebuilder.h"
#include "ui/popup/popup_opening.h"

namespace QARVO::Lobby::Equipments {

using QARVO::Common::UI::ItemTooltip;

template <class TItem>
platform::Task<void> EquipmentDescTooltip::Open(std::shared_ptr<TItem> item, platform::Ref<platform::SceneObject> target,
                                                bool isFullPopup, bool showLobby) {
    auto flags = [isFullPopup, showLobby](EquipmentDescTooltip& popup) {
        popup.SetFullPopup(isFullPopup);
        popup.SetShowLobby(showLobby);
    };
    // The lambda is mutable because it moves the piece out of its own capture, so it can fill one
    // popup only: a second run would pass a null piece.
    auto fill = [item = std::move(item), target](EquipmentDescTooltip& popup) mutable { popup.SetData(std::move(item), target.Get()); };
    return UI::OpenPopup<EquipmentDescTooltip>(
        Path, {.beforeShow = std::move(flags), .sortingOrder = ItemTooltip::OrderAboveTop, .fill = std::move(fill)});
}

void EquipmentDescTooltip::Show(std::shared_ptr<Model::DB::Equipment> selectedParts, platform::SceneObject* target, bool isFullPopup,
                                bool showLobby) {
    platform::FireAndForget(Open(std::move(selectedParts), platform::Ref<platform::SceneObject>(target), isFullPopup, showLobby), Path);
}

void EquipmentDescTooltip::Show(std::shared_ptr<Model::DB::Rune> selectedRune, platform::SceneObject* target, bool isFullPopup,
                                bool showLobby) {
    platform::FireAndForget(Open(std::move(selectedRune), platform::Ref<platform::SceneObject>(target), isFullPopup, showLobby), Path);
}

void EquipmentDescTooltip::Show(std::shared_ptr<Model::DB::Relic> selectedRelic, platform::SceneObject* target, bool isFullPopup,
                                bool showLobby) {
    platform::FireAndForget(Open(std::move(selectedRelic), platform::Ref<platform::SceneObject>(target), isFullPopup, showLobby), Path);
}

void EquipmentDescTooltip::ShowGear(std::shared_ptr<const Model::DB::GearItem> gear, platform::SceneObject* target, bool isFullPopup,
                                    bool showLobby) {
    // The card reads the piece and never changes it.
    auto piece = std::const_pointer_cast<Model::DB::GearItem>(std::move(gear));
    // The cast's static type selects the matching Show overload. A null gear stays null through
    // the casts, so no card opens.
    if (auto parts = std::dynamic_pointer_cast<Model::DB::Equipment>(piece)) Show(std::move(parts), target, isFullPopup, showLobby);
    if (auto rune = std::dynamic_pointer_cast<Model::DB::Rune>(piece)) Show(std::move(rune), target, isFullPopup, showLobby);
    if (auto relic = std::dynamic_pointer_cast<Model::DB::Relic>(piece)) Show(std::move(relic), target, isFullPopup, showLobby);
}

void EquipmentDescTooltip::SetData(std::shared_ptr<Model::DB::Equipment> parts, platform::SceneObject* target) {
    // This overload takes an extra leading string, empty here. Both trailing arguments are null
    // because Place hides the button in any case.
    if (_equipmentDescPanel) _equipmentDescPanel->SetData("", std::move(parts), EquipmentDescPanel::ButtonType::LevelUp, nullptr, nullptr);
    Place(target);
}

void EquipmentDescTooltip::SetData(std::shared_ptr<Model::DB::Rune> rune, platform::SceneObject* target) {
    if (_equipmentDescPanel) _equipmentDescPanel->SetData(std::move(rune), EquipmentDescPanel::ButtonType::LevelUp, nullptr, nullptr);
    Place(target);
}

void EquipmentDescTooltip::SetData(std::shared_ptr<Model::DB::Relic> relic, platform::SceneObject* target) {
    if (_equipmentDescPanel) _equipmentDescPanel->SetData(std::move(relic), EquipmentDescPanel::ButtonType::LevelUp, nullptr, nullptr);
    Place(target);
}

void EquipmentDescTooltip::Place(platform::SceneObject* target) {
    _target = platform::Ref<platform::SceneObject>(target);
    // Hides the card while its size and place are still unknown; Reposition restores the alpha as
    // its last step.
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    if (_equipmentDescPanel) _equipmentDescPanel->HideButton(true);
    _canvasRect = platform::Ref<platform::RectTransform>(GetComponent<platform::RectTransform>());
    if (::UI::UITouchClose* touchClose = _touchClose.Get()) touchClose->Action = [this] { Close(); };
    StartRoutine(Reposition());
}

platform::FrameRoutine EquipmentDescTooltip::Reposition() {
    while (_rectTrans && _rectTrans->Size().x == 0) co_yield platform::WaitNextFrame{};
    platform::RectTransform* body = _rectTrans.Get();
    platform::RectTransform* canvas = _canvasRect.Get();
    if (!body || !canvas) co_return;
    // Needs the body's real size, hence the wait for a non-zero width above.
    _area = ItemTooltip::AreaFor(canvas->Size(), body->Size());
    platform::Vector2 world{0, 0};
    if (platform::SceneObject* target = _target.Get()) {
        // A UI target gives its rect's world position; other objects give their transform's x and
        // y, with z dropped. Without a target the card starts from the world origin.
        if (const auto* rect = target->GetComponent<platform::RectTransform>()) {
            world = rect->WorldPosition();
        } else {
            const auto position = target->GetTransform().Position();
            world = {position.x, position.y};
        }
    }
    body->SetWorldPosition(world);
    // The world position has to be set first, since this line reads it back as an anchored
    // position. An anchored (300, 100) with an offset of (20, -10) enters Clamp as (320, 90).
    body->SetAnchoredPosition(ItemTooltip::Clamp(body->AnchoredPosition() + _offset, _area));
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*body);
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
}

}  // namespace QARVO::Lobby::Equipments
