#pragma once

#include <memory>

#include "lobby/characters/gear/equipment_desc_panel.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/popup/base_popup.h"
#include "ui/popup/ui_touch_close.h"
#include "ui/rewards/item_tooltip.h"

namespace QARVO::Lobby::Equipments {

// The read-only detail card of one part, rune or relic beside the item that was tapped (a reward
// cell, a bag slot), above every open popup and kept inside the screen; a touch outside closes it.
// It shows the piece it is given, owned or a display copy, and never a button.
class EquipmentDescTooltip : public ::UI::BasePopup {
public:
    static constexpr const char* Path = "EquipmentDescTooltip";

    static void Show(std::shared_ptr<Model::DB::Equipment> selectedParts, platform::SceneObject* target, bool isFullPopup, bool showLobby);
    static void Show(std::shared_ptr<Model::DB::Rune> selectedRune, platform::SceneObject* target, bool isFullPopup, bool showLobby);
    static void Show(std::shared_ptr<Model::DB::Relic> selectedRelic, platform::SceneObject* target, bool isFullPopup, bool showLobby);
    // By the piece's kind; nothing for another document.
    static void ShowGear(std::shared_ptr<const Model::DB::GearItem> gear, platform::SceneObject* target, bool isFullPopup, bool showLobby);

    void SetData(std::shared_ptr<Model::DB::Equipment> parts, platform::SceneObject* target);
    void SetData(std::shared_ptr<Model::DB::Rune> rune, platform::SceneObject* target);
    void SetData(std::shared_ptr<Model::DB::Relic> relic, platform::SceneObject* target);

    EquipmentDescPanel* DescPanel() const { return _equipmentDescPanel.Get(); }
    platform::RectTransform* Body() const { return _rectTrans.Get(); }
    platform::Vector2 Offset() const { return _offset; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        ::UI::BasePopup::DeclareFields(fields);
        fields.Reference("_equipmentDescPanel", &EquipmentDescTooltip::_equipmentDescPanel, platform::Need::Required)
            .Value("_offset", &EquipmentDescTooltip::_offset)
            .Reference("_rectTrans", &EquipmentDescTooltip::_rectTrans, platform::Need::Required)
            .Reference("_canvasGroup", &EquipmentDescTooltip::_canvasGroup)
            .Reference("_touchClose", &EquipmentDescTooltip::_touchClose);
    }

private:
    template <class TItem>
    static platform::Task<void> Open(std::shared_ptr<TItem> item, platform::Ref<platform::SceneObject> target, bool isFullPopup,
                                     bool showLobby);
    // What every kind's fill shares once the card is filled.
    void Place(platform::SceneObject* target);
    platform::FrameRoutine Reposition();

    platform::Ref<EquipmentDescPanel> _equipmentDescPanel;
    platform::Vector2 _offset{0, 0};
    platform::Ref<platform::RectTransform> _rectTrans;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<::UI::UITouchClose> _touchClose;
    platform::Ref<platform::RectTransform> _canvasRect;
    QARVO::Common::UI::ItemTooltip::Area _area;
    platform::Ref<platform::SceneObject> _target;
};

}  // namespace QARVO::Lobby::Equipments
