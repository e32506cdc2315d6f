/*
 * Declares the popup template that the parts, rune and relic enhancement popups are built on. Kind
 * supplies the item type and parametrises the list and panel classes, so the flow is written once.
 * SetPanel selects the tab, the click handlers take the player's input, and the two event handlers
 * receive the results of growth calls. Scene references reach the members through field
 * declarations: the shared ones are bound here, the ones whose declared names differ per kind are
 * bound by the derived popup. The const getters at the end of the public part only read this
 * state.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/event_disp/params/equipment_params.h"
#include "lobby/characters/gear/enhance_type.h"
#include "lobby/characters/gear/equipment_desc_panel.h"
#include "lobby/characters/gear/gear_calls.h"
#include "lobby/characters/gear/gear_kinds.h"
#include "lobby/characters/gear/gear_list_view.h"
#include "lobby/characters/gear/gear_rank_up_list_view.h"
#include "lobby/characters/gear/gear_rank_up_panel.h"
#include "platform/anim/animator.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "ui/message_box/desc_tooltip.h"
#include "ui/popup/base_popup.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Gear {

// Opens the enhancement popup of the gear kind on its rank-up tab (fire-and-forget).
void ShowEnhancePopup(IShortcutScreens::Gear gear);

// What the three enhancement popups share. The rank-up tab combines three pieces of one kind and
// grade, picked from the candidate list into the material panel, into one piece of the next grade,
// after the popup's rank-up clip has played; combine-all combines every ready group. The
// amplifying tab spends scrolls on the piece picked from the plain list, the carving tab (runes)
// draws a rune's sub-stats anew. Every change is one growth-service call; the popup redraws when
// the service's event arrives, whoever asked for it. Lifetime: from Show to Close; it hears the bus
// all that time.
template <class Kind>
class GearEnhancePopup : public ::UI::BasePopup {
public:
    using Item = typename Kind::Item;
    using ItemRef = std::shared_ptr<Item>;
    using Panel = Equipments::EquipmentDescPanel;

    // The rank-up clip's length when the animator lacks it.
    static constexpr float kDefaultRankUpSeconds = 1.0f;

    // Always fades in; a caller that wants the tab without the fade has to call SetPanel itself.
    void SetData(EnhanceType enhanceType) { SetPanel(enhanceType, true); }
    void SetPanel(EnhanceType enhanceType, bool fadeIn);
    void Close() override;
    void OnClose() override;

    void OnEnhanceEquipment(std::shared_ptr<EventDisp::OnEnhanceEquipmentParam> param);
    void OnAmplifyingEquipment(std::shared_ptr<EventDisp::OnAmplifyingEquipmentParam> param);
    const EventDisp::EventHandlerList& Handlers() const override;

    void OnRefreshRankupView();
    void OnClickRankUp();
    void OnClickRankUpViewSlot(const ItemRef& item);
    void OnClickAdd(const ItemRef& item);
    void OnClickShowInfoByDescView(bool selected, const ItemRef& item);
    void OnClickAmplifying(const ItemRef& item);
    void OnClickCarving(const ItemRef& item);
    void OnClick_RankUpAll();
    void OnClick_ShowTooltip();
    // Closing the preview slot only goes through ShowPreviewDesc(false); this handler does not
    // touch _selected or the shown tab itself.
    void OnClick_ClosePreviewSlot() { ShowPreviewDesc(false); }
    void OnClick_PreviewSlot();
    void OnClick_EnhaceTabButton(EnhanceType type);
    void CancelRankUp();

    // Tutorial pointers and what the screen shows.
    Common::ItemSlotElement* GetFirstSlotElement() const { return _rankUpListView ? _rankUpListView->GetFirstSlotElement() : nullptr; }
    // This getter and the two button getters below reach through a panel reference, so they test
    // that panel first and return null while it is unset. Callers must in turn expect null, also
    // because the panel itself may have nothing to give.
    GearRankUpElement<Kind>* PreviewElement() const { return _rankUpPanel ? _rankUpPanel->PreviewElement() : nullptr; }
    UI::QvButton* CarvingButton() const { return _equipmentPrvDescPanel ? _equipmentPrvDescPanel->CarvingButton() : nullptr; }
    UI::QvButton* RankUpButton() const { return _rankUpPanel ? _rankUpPanel->RankUpButton() : nullptr; }
    UI::QvButton* CombineAllButton() const { return _combineAllButton.Get(); }
    GearRankUpPanel<Kind>* RankUpPanel() const { return _rankUpPanel.Get(); }
    GearRankUpListView<Kind>* RankUpListView() const { return _rankUpListView.Get(); }
    GearListView<Kind>* ListView() const { return _listView.Get(); }
    Panel* DescPanel() const { return _equipmentDescPanel.Get(); }
    Panel* PrvDescPanel() const { return _equipmentPrvDescPanel.Get(); }
    EnhanceType ShownType() const { return _enhanceType; }
    // Returns a reference to the live member, not a snapshot: it follows later selections and may
    // hold null. Copy the shared pointer to keep the present piece across a call that could change
    // the selection.
    const ItemRef& SelectedItem() const { return _selected; }
    bool IsRefundNoteShown() const { return _refundText && _refundText->ActiveSelf(); }
    // True only if the root is bound and its own active flag is set. A missing reference reads as
    // not shown, as it does for the refund note above.
    bool IsDetailShown() const { return _rootDescPanel && _rootDescPanel->ActiveSelf(); }
    platform::Animator* AmplifyingAnimator() const { return _amplifyingAnimator.Get(); }
    platform::Animator* RankUpAnimator() const { return _animator.Get(); }
    float RankUpSeconds() const { return _rankUpAniTime; }
    std::string TitleText() const { return _enhaceText ? _enhaceText->GetText() : std::string(); }

    // To be called from the derived popup's DeclareFields, with the same declarations object. It
    // declares the BasePopup fields first, then the references that have one name in all three
    // popups. The members bound here are private, so a derived popup could not bind them itself.
    // Entries without Need::Required may stay unset, so code that uses them has to test them;
    // examples are the tooltip, the animators and the tab buttons.
    template <class Self>
    static void DeclareCommonFields(platform::FieldDeclarations<Self>& fields) {
        ::UI::BasePopup::DeclareFields(fields);
        fields.Reference("_tooltipButton", &GearEnhancePopup::_tooltipButton)
            .Reference("_descTooltip", &GearEnhancePopup::_descTooltip)
            .Reference("_animator", &GearEnhancePopup::_animator)
            .Reference("_enhaceText", &GearEnhancePopup::_enhaceText)
            .Reference("_rootRankUpPanel", &GearEnhancePopup::_rootRankUpPanel, platform::Need::Required)
            .Reference("_equipmentDescPanel", &GearEnhancePopup::_equipmentDescPanel, platform::Need::Required)
            .Reference("_arrowIcon", &GearEnhancePopup::_arrowIcon)
            .Reference("_equipmentPrvDescPanel", &GearEnhancePopup::_equipmentPrvDescPanel, platform::Need::Required)
            .Reference("_amplifyingTabButton", &GearEnhancePopup::_amplifyingTabButton)
            .Reference("_combineTabButton", &GearEnhancePopup::_combineTabButton)
            .Reference("_combineAllButton", &GearEnhancePopup::_combineAllButton)
            .Reference("_closePreviewSlot", &GearEnhancePopup::_closePreviewSlot)
            .Reference("_previewSlotButton", &GearEnhancePopup::_previewSlotButton)
            .Reference("_refundText", &GearEnhancePopup::_refundText)
            .Reference("_amplifyingAnimator", &GearEnhancePopup::_amplifyingAnimator);
    }

protected:
    void Start() override;

    // These five are protected rather than private because each derived popup binds them under
    // names of its own. The rank-up panel, for one, is declared as "_equipmentRankUpPnael" for
    // parts and as "_relicRankUpPnael" for relics.
    platform::Ref<GearRankUpPanel<Kind>> _rankUpPanel;
    platform::Ref<GearRankUpListView<Kind>> _rankUpListView;
    platform::Ref<platform::SceneObject> _rootDescPanel;
    platform::Ref<GearListView<Kind>> _listView;
    // Bound by the rune popup alone. In the parts and relic popups it stays unset, so shared code
    // must test it before use.
    platform::Ref<UI::QvButton> _carvingTabButton;

private:
    void ShowPreviewDesc(bool show);
    void SetEquipmentDesc();
    void ShowTabLooks();
    // Takes a raw button and an action, while wired_ below holds references to buttons. A
    // reference can be tested later, when a button may already have been destroyed.
    void Wire(platform::Button* button, std::function<void()> action);
    void OnGrown(const ItemRef& item);

    platform::Ref<platform::Button> _tooltipButton;
    platform::Ref<::UI::DescTooltip> _descTooltip;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<QvText> _enhaceText;
    platform::Ref<platform::SceneObject> _rootRankUpPanel;
    platform::Ref<Panel> _equipmentDescPanel;
    platform::Ref<platform::SceneObject> _arrowIcon;
    platform::Ref<Panel> _equipmentPrvDescPanel;
    platform::Ref<UI::QvButton> _amplifyingTabButton;
    platform::Ref<UI::QvButton> _combineTabButton;
    platform::Ref<UI::QvButton> _combineAllButton;
    platform::Ref<platform::Button> _closePreviewSlot;
    platform::Ref<platform::Button> _previewSlotButton;
    platform::Ref<platform::SceneObject> _refundText;
    platform::Ref<platform::Animator> _amplifyingAnimator;

    // Undefined until a tab has been set, so ShownType can return a value that stands for no tab.
    EnhanceType _enhanceType = EnhanceType::Undefined;
    // Shared ownership keeps the selected piece alive here even if the player's collection drops
    // it, for instance after it was used up. A non-null pointer therefore does not prove that the
    // player still has the piece.
    ItemRef _selected;
    // Starts at the fallback length, so RankUpSeconds gives a usable time, 1.0, even before any
    // clip length is known.
    float _rankUpAniTime = kDefaultRankUpSeconds;
    std::vector<platform::Ref<platform::Button>> wired_;
};

}  // namespace QARVO::Lobby::Gear
