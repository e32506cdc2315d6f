/*
 * Runs the enhance popup for parts, runes and relics from one template, with rank-up, amplifying
 * and carving as its modes. _enhanceType holds the current mode and _selected the piece being
 * worked on; tab clicks, Close and service events set these and then call SetPanel, which redraws
 * the popup from them. Rank-up materials live in _rankUpPanel instead. Requests leave through
 * GearCalls<Kind>::Installed(), and events bring back the changed piece, which replaces _selected.
 * Rank-up differs in that its request waits for an animation first.
 */
#include "lobby/characters/gear/gear_enhance_popup.h"

#include <type_traits>
#include <utility>

#include "data/resources/ui_sound_info.h"
#include "foundation/coroutine_manager.h"
#include "foundation/enum_info.h"
#include "foundation/extensions/animator_extensions.h"
#include "foundation/locale/code_locale_manager.h"
#include "lobby/characters/gear/gear_equip_popup.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "ui/message_box/check_message_box.h"
#include "ui/message_box/message_box.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::Gear {
namespace {

// Used only to look up the clip's length; OnClickRankUp plays the animator under the different
// name "RankUp".
constexpr const char* kRankUpClip = "Equipment_RankUp";

// The empty Kind argument only selects the overload, so the help text is chosen at compile time.
CodeLocale RankUpHelp(PartsKind) { return CodeLocale::Service_UI_ToolTip_PartsRankUp; }
CodeLocale RankUpHelp(RuneKind) { return CodeLocale::Service_UI_ToolTip_RuneRankUp; }
CodeLocale RankUpHelp(RelicKind) { return CodeLocale::Service_UI_ToolTip_RelicRankUp; }

// The piece one grade below the preview, at amplify step 0 and worn by nobody: the current-grade
// side of the rank-up comparison.
template <class TItem>
std::shared_ptr<TItem> OneGradeBelow(const TItem& preview) {
    const auto grade = static_cast<uint8_t>(EnumInfo<::Grade>::Prev(preview.Grade()));
    // A rune's constructor also takes its sub-stat ids, so both cards of the comparison carry the
    // same ones. The constexpr test keeps SubStatIds from being compiled for kinds that lack it.
    if constexpr (std::is_same_v<TItem, Model::DB::Rune>) {
        return std::make_shared<TItem>(preview.Id, preview.Level, grade, preview.SubStatIds);
    } else {
        return std::make_shared<TItem>(preview.Id, preview.Level, grade);
    }
}

// Fills a read-only card of the piece.
template <class TItem>
void ShowCard(Equipments::EquipmentDescPanel& panel, const std::shared_ptr<TItem>& item) {
    using ButtonType = Equipments::EquipmentDescPanel::ButtonType;
    // The equipment overload of SetData has an extra leading string. The callbacks are null
    // because ShowPreviewDesc(true), which follows in both callers, hides the button.
    if constexpr (std::is_same_v<TItem, Model::DB::Equipment>) {
        panel.SetData(std::string(), item, ButtonType::LevelUp, nullptr, nullptr);
    } else {
        panel.SetData(item, ButtonType::LevelUp, nullptr, nullptr);
    }
}

}  // namespace

template <class Kind>
void GearEnhancePopup<Kind>::Wire(platform::Button* button, std::function<void()> action) {
    // A template may leave a button out; it is then skipped. Wired buttons are recorded so that
    // OnClose can detach them.
    if (!button) return;
    button->onClick.AddListener(std::move(action));
    wired_.emplace_back(*button);
}

template <class Kind>
void GearEnhancePopup<Kind>::Start() {
    ::UI::BasePopup::Start();
    // A template without the clip still combines, after the default wait.
    if (const platform::Animator* animator = _animator.Get()) {
        const auto lengths = Extensions::GetAnimationsLength(*animator);
        // If the lengths are unavailable or the clip is absent, _rankUpAniTime keeps the value it
        // already had.
        if (lengths && lengths->contains(kRankUpClip)) _rankUpAniTime = lengths->at(kRankUpClip);
    }
    Wire(_tooltipButton.Get(), [this] { OnClick_ShowTooltip(); });
    Wire(_combineTabButton.Get(), [this] { OnClick_EnhaceTabButton(EnhanceType::RankUp); });
    Wire(_amplifyingTabButton.Get(), [this] { OnClick_EnhaceTabButton(EnhanceType::Amplifying); });
    Wire(_carvingTabButton.Get(), [this] { OnClick_EnhaceTabButton(EnhanceType::Carving); });
    Wire(_combineAllButton.Get(), [this] { OnClick_RankUpAll(); });
    Wire(_closePreviewSlot.Get(), [this] { ShowPreviewDesc(false); });
    Wire(_previewSlotButton.Get(), [this] { OnClick_PreviewSlot(); });
    // The result overlay stays off until OnAmplifyingEquipment has an outcome to play.
    if (platform::Animator* overlay = _amplifyingAnimator.Get()) {
        overlay->Owner().SetActive(false);
        overlay->SetEnabled(false);
    }
}

template <class Kind>
void GearEnhancePopup<Kind>::OnClose() {
    for (const auto& button : wired_) {
        // Removes every listener on the button, including any that were not added through Wire.
        // The reference is tested first because the button may already be gone.
        if (button) button->onClick.RemoveAllListeners();
    }
    wired_.clear();
    ::UI::BasePopup::OnClose();
}

template <class Kind>
void GearEnhancePopup<Kind>::Close() {
    // Closing works in two steps: from amplifying or carving it only returns to rank-up, and from
    // rank-up it closes the popup. Code that wants the popup gone from another mode has to call
    // this twice.
    if (_enhanceType == EnhanceType::RankUp) {
        ::UI::BasePopup::Close();
        return;
    }
    _selected = nullptr;
    SetPanel(EnhanceType::RankUp, true);
}

template <class Kind>
const EventDisp::EventHandlerList& GearEnhancePopup<Kind>::Handlers() const {
    using EventDisp::EventDpType;
    // Built once for each Kind and shared by all its popups; it holds member pointers, so it
    // depends on no single instance.
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList()
                                                            .On(EventDpType::OnEnhanceEquipment, &GearEnhancePopup::OnEnhanceEquipment)
                                                            .On(EventDpType::OnAmplifyingEquipment, &GearEnhancePopup::OnAmplifyingEquipment);
    return handlers;
}

template <class Kind>
void GearEnhancePopup<Kind>::ShowTabLooks() {
    auto look = [this](const platform::Ref<UI::QvButton>& tab, EnhanceType type) {
        if (tab) tab->SetEnable(_enhanceType == type, true);
    };
    look(_combineTabButton, EnhanceType::RankUp);
    look(_amplifyingTabButton, EnhanceType::Amplifying);
    look(_carvingTabButton, EnhanceType::Carving);
}

template <class Kind>
void GearEnhancePopup<Kind>::SetPanel(EnhanceType enhanceType, bool fadeIn) {
    // Must be stored before the calls below, since ShowTabLooks and SetEquipmentDesc read the mode
    // from the field.
    _enhanceType = enhanceType;
    // The locale key is made from the enumerator's name, for example "Lobby_Equipment_RankUp", so
    // renaming an enumerator also changes the key.
    if (_enhaceText) _enhaceText->SetLocale("Lobby_Equipment_" + platform::EnumToString(enhanceType));
    ShowTabLooks();
    const bool rankUp = enhanceType == EnhanceType::RankUp;
    if (_rootRankUpPanel) _rootRankUpPanel->SetActive(rankUp);
    if (_rankUpListView) _rankUpListView->Owner().SetActive(rankUp);
    if (_rootDescPanel) _rootDescPanel->SetActive(!rankUp);
    if (_listView) _listView->Owner().SetActive(!rankUp);
    CodeLocale help = RankUpHelp(Kind{});
    // Only runes can carve. For parts and relics a Carving value enters neither branch below and
    // keeps the rank-up help.
    const bool carvingTab = std::is_same_v<Kind, RuneKind> && enhanceType == EnhanceType::Carving;
    if (enhanceType == EnhanceType::Amplifying || carvingTab) {
        // These three belong to the rank-up comparison; the other modes use the single panel set
        // up next.
        if (_equipmentDescPanel) _equipmentDescPanel->Owner().SetActive(false);
        if (_arrowIcon) _arrowIcon->SetActive(false);
        if (_closePreviewSlot) _closePreviewSlot->Owner().SetActive(false);
        if (Panel* panel = _equipmentPrvDescPanel.Get()) {
            panel->Owner().SetActive(_selected != nullptr);
            // Undoes what a rank-up preview may have left on this shared panel: a hidden button
            // and a coloured main value.
            panel->HideButton(false);
            panel->SetMainValueColor(platform::Color::White(), true);
        }
        if (_listView) {
            _listView->SetData(true, nullptr, [this](bool selected, const ItemRef& item) { OnClickShowInfoByDescView(selected, item); },
                               fadeIn, Kind::kAll);
        }
        // After a service event _selected is the new piece, so this refreshes the card with its
        // changed values.
        if (_selected) SetEquipmentDesc();
        help = carvingTab ? CodeLocale::Service_UI_ToolTip_Carving : CodeLocale::Service_UI_ToolTip_Amplifying;
    } else if (rankUp) {
        if (GearRankUpPanel<Kind>* panel = _rankUpPanel.Get()) {
            panel->SetData([this] { OnRefreshRankupView(); }, [this] { OnClickRankUp(); },
                           [this](const ItemRef& item) { OnClickRankUpViewSlot(item); });
        }
        if (_rankUpListView) {
            // The list receives the materials already chosen in the panel; without a panel it gets
            // an empty selection.
            _rankUpListView->SetData(_rankUpPanel ? _rankUpPanel->GetSelectedEquipment() : std::vector<ItemRef>{},
                                     [this](const ItemRef& item) { OnClickAdd(item); }, fadeIn);
        }
        if (_combineAllButton) _combineAllButton->SetEnable(Kind::CombineAllReady());
    }
    if (_descTooltip) _descTooltip->SetDesc(help);
    // Hidden on every redraw; OnRefreshRankupView shows it again if the chosen materials call for
    // it.
    if (_refundText) _refundText->SetActive(false);
}

template <class Kind>
void GearEnhancePopup<Kind>::SetEquipmentDesc() {
    Panel* panel = _equipmentPrvDescPanel.Get();
    if (!panel || !_selected) return;
    using ButtonType = Panel::ButtonType;
    // Amplifying serves all kinds, while the carving branch is compiled for runes only, so the
    // other panels need no SetCarvingData. In rank-up mode nothing is filled.
    if (_enhanceType == EnhanceType::Amplifying) {
        panel->SetAmplifyingData(_selected, ButtonType::Amplifying, [this](const ItemRef& item) { OnClickAmplifying(item); });
    } else if constexpr (std::is_same_v<Kind, RuneKind>) {
        if (_enhanceType != EnhanceType::Carving) return;
        panel->SetCarvingData(_selected, ButtonType::Carving, [this](const ItemRef& item) { OnClickCarving(item); });
        // Reached each time a rune is filled in for carving, including the redraw after a carve,
        // so the call repeats within one visit.
        TutorialManager::StartSubTutorial(SubTutorialType::RuneCarving);
    }
}

template <class Kind>
void GearEnhancePopup<Kind>::OnClickShowInfoByDescView(bool selected, const ItemRef& item) {
    // A deselect clears the piece, hides its card and resets the list's own mark, so the three
    // stay in step.
    _selected = selected ? item : nullptr;
    if (_equipmentPrvDescPanel) _equipmentPrvDescPanel->Owner().SetActive(_selected != nullptr);
    if (_selected) {
        SetEquipmentDesc();
    } else if (_listView) {
        _listView->CancelSelect();
    }
}

template <class Kind>
void GearEnhancePopup<Kind>::OnClickAdd(const ItemRef& item) {
    if (_rankUpPanel) _rankUpPanel->AddEquipment(item);
    if constexpr (std::is_same_v<Kind, PartsKind>) {
        // One added part clears one combine step, whichever of the three is current.
        TutorialManager::ClearSubStep(SubTutorialStepHelper::PartsRankUpSteps(), true);
    }
}

template <class Kind>
void GearEnhancePopup<Kind>::OnRefreshRankupView() {
    const std::vector<ItemRef> selected = _rankUpPanel ? _rankUpPanel->GetSelectedEquipment() : std::vector<ItemRef>{};
    // Redraws the list in place, without the fade, since only the selection has changed.
    if (_rankUpListView) _rankUpListView->SetData(selected, [this](const ItemRef& item) { OnClickAdd(item); }, false);
    // The first material survives the combine; only the others' level-up cost comes back.
    auto levelledUp = [&selected](size_t index) { return selected[index] && selected[index]->Level > 1; };
    // The size is tested before any index is read, and a null entry counts as not levelled. Levels
    // 5, 1, 3 show the text because of the third piece; levels 5, 1, 1 do not, as the first is not
    // looked at.
    const bool refund = (selected.size() == 3 && (levelledUp(1) || levelledUp(2))) || (selected.size() == 2 && levelledUp(1));
    if (_refundText) _refundText->SetActive(refund);
}

template <class Kind>
void GearEnhancePopup<Kind>::OnClickRankUp() {
    if (platform::Animator* animator = _animator.Get()) animator->Play("RankUp");
    PlayGearSound(&UISoundInfo::EquipmentRankUp);
    // The combine waits for the clip on the persistent host; the popup may close meanwhile, and
    // then nothing is combined. Pieces no longer owned by then are not offered to the service.
    platform::Ref<GearEnhancePopup> self(this);
    CoroutineManager::StartWaitForSecAction(
        _rankUpAniTime,
        [self] {
            GearEnhancePopup* popup = self.Get();
            if (!popup || !popup->_rankUpPanel) return;
            // Read when the wait ends, not at the click, so a selection changed in the meantime is
            // the one combined.
            std::vector<ItemRef> materials = popup->_rankUpPanel->GetSelectedEquipment();
            for (ItemRef& material : materials) {
                // Swaps each material for the cache's current object with the same serial. A
                // single empty or no longer owned entry abandons the whole combine.
                ItemRef owned = material ? Kind::Cache().Get(material->Serial) : nullptr;
                if (!owned) return;
                material = std::move(owned);
            }
            const auto& combine = GearCalls<Kind>::Installed().Combine;
            if (combine) combine(std::move(materials));
        },
        1, CallbackOwner(*this));
}

template <class Kind>
void GearEnhancePopup<Kind>::OnClickRankUpViewSlot(const ItemRef& item) {
    Panel* panel = _equipmentPrvDescPanel.Get();
    if (!item || !panel) return;
    ShowCard(*panel, item);
    panel->SetMainValueColor(platform::Color::White(), true);
    ShowPreviewDesc(true);
    // ShowPreviewDesc(true) has just turned on both cards and the arrow. A single material has
    // nothing to be compared with, so the arrow and the second card are switched off again, which
    // only works in this order.
    if (_arrowIcon) _arrowIcon->SetActive(false);
    if (_equipmentDescPanel) _equipmentDescPanel->Owner().SetActive(false);
}

template <class Kind>
void GearEnhancePopup<Kind>::OnClick_PreviewSlot() {
    GearRankUpElement<Kind>* previewSlot = PreviewElement();
    Panel* next = _equipmentDescPanel.Get();
    Panel* current = _equipmentPrvDescPanel.Get();
    // A comparison needs a filled preview slot and both cards; if one is missing, the popup is
    // left as it was.
    if (!previewSlot || previewSlot->IsEmpty() || !next || !current) return;
    const ItemRef& preview = previewSlot->Item();
    ShowCard(*next, preview);
    next->SetMainValueColor(UI::ColorConstant::PlusValueColor(), true);
    // The lower-grade piece is a temporary object built for display and never enters the cache.
    ShowCard(*current, OneGradeBelow(*preview));
    current->SetMainValueColor(UI::ColorConstant::NotEnoughColor(), false);
    ShowPreviewDesc(true);
    if constexpr (std::is_same_v<Kind, PartsKind>) TutorialManager::ClearSubStep("PartsRankUp_RankUpPreview", true);
}

template <class Kind>
void GearEnhancePopup<Kind>::ShowPreviewDesc(bool show) {
    if (_rootDescPanel) _rootDescPanel->SetActive(show);
    if (_closePreviewSlot) _closePreviewSlot->Owner().SetActive(show);
    if (_arrowIcon) _arrowIcon->SetActive(show);
    for (Panel* panel : {_equipmentDescPanel.Get(), _equipmentPrvDescPanel.Get()}) {
        if (!panel) continue;
        panel->Owner().SetActive(show);
        // The flag serves both directions: showing a preview hides the buttons, and closing it
        // makes them available again.
        panel->HideButton(show);
    }
}

template <class Kind>
void GearEnhancePopup<Kind>::OnClick_RankUpAll() {
    const std::string message = CodeLocaleManager::GetValue(CodeLocale::Service_UI_CombineAll);
    // Kinds that offer the S-rank choice get a box with a tick; the others get a plain
    // confirmation and pass false. Both handlers capture nothing, so they do not depend on this
    // popup still being open.
    if constexpr (Kind::kCombineAllTicksSRank) {
        ::UI::CheckMessageBox::Show(
            "", message, CodeLocaleManager::GetValue(CodeLocale::Service_UI_Include_SRankItem),
            [](bool includeSRank) {
                if (const auto& combineAll = GearCalls<Kind>::Installed().CombineAll) combineAll(includeSRank);
            },
            nullptr, false, true, false);
    } else {
        ::UI::MessageBox::Show(
            "", message,
            [] {
                if (const auto& combineAll = GearCalls<Kind>::Installed().CombineAll) combineAll(false);
            },
            [] {}, false, true, false);
    }
}

template <class Kind>
void GearEnhancePopup<Kind>::OnClick_ShowTooltip() {
    if (_descTooltip) _descTooltip->SetActive(true);
}

template <class Kind>
void GearEnhancePopup<Kind>::OnClick_EnhaceTabButton(EnhanceType type) {
    // A click on the current tab is ignored, which keeps the selection and avoids rebuilding the
    // list.
    if (type == _enhanceType) return;
    if constexpr (std::is_same_v<Kind, PartsKind>) {
        if (type == EnhanceType::Amplifying) TutorialManager::StartSubTutorial(SubTutorialType::EquipmentAmplifying);
    }
    // A piece chosen in one mode is not carried into the next, so the card starts hidden there.
    _selected = nullptr;
    SetPanel(type, true);
}

template <class Kind>
void GearEnhancePopup<Kind>::CancelRankUp() {
    if (_rankUpPanel) _rankUpPanel->OnClick_CancelRankUp();
}

template <class Kind>
void GearEnhancePopup<Kind>::OnClickAmplifying(const ItemRef& item) {
    // The popup's own selection wins over the item from the button, as service events update
    // _selected; the item is only a fallback.
    const ItemRef chosen = _selected ? _selected : item;
    if (!chosen) return;
    // Starts before the request is sent; the animation for the outcome follows in
    // OnAmplifyingEquipment.
    if (_equipmentPrvDescPanel) _equipmentPrvDescPanel->PlayAmplifyingAni();
    if (const auto& amplify = GearCalls<Kind>::Installed().Amplify) amplify(chosen);
}

template <class Kind>
void GearEnhancePopup<Kind>::OnClickCarving(const ItemRef& item) {
    const ItemRef chosen = _selected ? _selected : item;
    if (!chosen) return;
    // The carving animation and sound are not played here but in OnEnhanceEquipment, once a new
    // piece has arrived.
    if (const auto& carve = GearCalls<Kind>::Installed().Carve) carve(chosen);
}

template <class Kind>
void GearEnhancePopup<Kind>::OnEnhanceEquipment(std::shared_ptr<EventDisp::OnEnhanceEquipmentParam> param) {
    // The Kind tag picks the NewOf overload. An event that yields no piece of this kind leaves the
    // popup unchanged.
    ItemRef item = param ? NewOf(Kind{}, *param) : nullptr;
    if (!item) return;
    _selected = std::move(item);
    SetPanel(_enhanceType, false);
    if constexpr (std::is_same_v<Kind, RuneKind>) {
        // Tested after SetPanel, which has just hidden this root in rank-up mode, so combining
        // runes does not trigger the carving effects.
        if (_rootDescPanel && _rootDescPanel->ActiveInHierarchy()) {
            PlayGearSound(&UISoundInfo::RuneCarving);
            if (_equipmentPrvDescPanel) _equipmentPrvDescPanel->PlayCarvingAni();
        }
    }
}

template <class Kind>
void GearEnhancePopup<Kind>::OnAmplifyingEquipment(std::shared_ptr<EventDisp::OnAmplifyingEquipmentParam> param) {
    ItemRef item = param ? NewOf(Kind{}, *param) : nullptr;
    if (!item) return;
    if (platform::Animator* overlay = _amplifyingAnimator.Get()) {
        // Start switched the overlay off, so it is activated and enabled before Play.
        overlay->Owner().SetActive(true);
        overlay->SetEnabled(true);
        overlay->Play(param->IsSuccess ? "Success" : "Fail");
    }
    // Reading param is valid here because a null param gives a null item, which has already
    // returned.
    PlayGearSound(param->IsSuccess ? &UISoundInfo::WaveClear : &UISoundInfo::GameResultFail);
    if (_equipmentPrvDescPanel) _equipmentPrvDescPanel->PlayAmplifyingResultAni(param->IsSuccess);
    _selected = std::move(item);
    SetPanel(_enhanceType, false);
}

// The member bodies are defined in this source file, so other translation units link against these
// instantiations. A further kind needs a line here as well as its own RankUpHelp overload.
template class GearEnhancePopup<PartsKind>;
template class GearEnhancePopup<RuneKind>;
template class GearEnhancePopup<RelicKind>;

}  // namespace QARVO::Lobby::Gear
