/*
 * Keeps the chosen material pieces in the place elements and brings the preview, highlights,
 * slider and button in line after each change. SetData comes first, since it wires the callbacks
 * and empties every place. AddEquipment and OnClickEquipmentElement then change the places, call
 * MoveSlider and tell the owner through its refresh callback, from which it can read
 * GetSelectedEquipment. No separate count is stored: how many places are filled is worked out from
 * the elements each time.
 */
#include "lobby/characters/gear/gear_rank_up_panel.h"

#include <type_traits>
#include <utility>

#include "platform/tween/tweens.h"
#include "player/growth/equipment_helper.h"

namespace QARVO::Lobby::Gear {

template <class Kind>
void GearRankUpElement<Kind>::Awake() {
    if (platform::Button* remove = _removeButton.Get()) remove->onClick.AddListener([this] { OnClick_Slot(); });
}

template <class Kind>
void GearRankUpElement<Kind>::Init(int32_t slotIdx, std::function<void(int32_t)> onClick, typename Kind::SlotAction onClickSlot) {
    _slotIdx = slotIdx;
    _onClick = std::move(onClick);
    _onClickSlot = std::move(onClickSlot);
}

template <class Kind>
void GearRankUpElement<Kind>::SetData(ItemRef item) {
    if (!item) {
        SetAllEmpty();
        return;
    }
    // The piece is held before the slot is looked up, so the place counts as filled even when
    // there is no slot to draw it.
    item_ = std::move(item);
    if (platform::Button* remove = _removeButton.Get()) remove->Owner().SetActive(item_ != nullptr);
    Common::ItemSlotElement* slot = _slotElement.Get();
    if (!slot) return;
    if constexpr (std::is_same_v<Kind, PartsKind>) {
        slot->SetData(item_, _onClickSlot, true);
    } else if constexpr (std::is_same_v<Kind, RuneKind>) {
        slot->SetRuneData(item_, _onClickSlot, true, true);
    } else {
        slot->SetRelicData(item_, _onClickSlot, true, true);
    }
}

template <class Kind>
void GearRankUpElement<Kind>::SetAllEmpty() {
    item_ = nullptr;
    if (platform::Button* remove = _removeButton.Get()) remove->Owner().SetActive(false);
    if (Common::ItemSlotElement* slot = _slotElement.Get()) slot->SetEmpty(true);
}

template <class Kind>
void GearRankUpElement<Kind>::OnClick_Slot() {
    if (item_ && _onClick) _onClick(_slotIdx);
}

template <class Kind>
void GearRankUpPanel<Kind>::OnEnable() {
    if (UI::QvButton* button = _rankUpButton.Get()) button->onClick.AddListener([this] { OnClick_RankUp(); });
}

// OnEnable adds a listener at every enable; without this removal one press would call the owner
// several times after a few reopenings.
template <class Kind>
void GearRankUpPanel<Kind>::OnDisable() {
    if (UI::QvButton* button = _rankUpButton.Get()) button->onClick.RemoveAllListeners();
}

template <class Kind>
void GearRankUpPanel<Kind>::SetData(std::function<void()> onRefresh, std::function<void()> onRankUp,
                                    typename Kind::SlotAction onClickSlot) {
    _onRefresh = std::move(onRefresh);
    _onRankUp = std::move(onRankUp);
    for (size_t i = 0; i < MaterialElements.size(); ++i) {
        Element* element = MaterialElements[i].Get();
        if (!element) continue;
        element->Init(static_cast<int32_t>(i), [this](int32_t slotIdx) { OnClickEquipmentElement(slotIdx); }, onClickSlot);
        element->SetAllEmpty();
    }
    if (Element* preview = ResultPreviewElement.Get()) {
        // The preview takes the index after the last place, 3 with three materials, and a callback
        // that does nothing, so its remove control changes no material.
        preview->Init(static_cast<int32_t>(MaterialElements.size()), [](int32_t) {}, nullptr);
        preview->SetAllEmpty();
    }
    for (const auto& frame : _animationFrames) {
        if (frame) frame->SetActive(false);
    }
    sliderTarget_ = 0;
    if (platform::Slider* slider = _rankUpSlider.Get()) {
        // A tween still running would write its own value over the 0 set next.
        platform::KillTweensOf(*slider);
        slider->SetValue(0);
    }
    if (_rankUpButton) _rankUpButton->SetEnable(false);
}

template <class Kind>
std::vector<typename GearRankUpPanel<Kind>::ItemRef> GearRankUpPanel<Kind>::GetSelectedEquipment() const {
    std::vector<ItemRef> selected;
    for (const auto& element : MaterialElements) {
        if (element && !element->IsEmpty()) selected.push_back(element->Item());
    }
    return selected;
}

// Takes the first empty place and stops there. With every place full, or a null item, nothing is
// stored, yet the button, slider and refresh are still brought up to date.
template <class Kind>
void GearRankUpPanel<Kind>::AddEquipment(const ItemRef& item) {
    for (size_t i = 0; i < MaterialElements.size(); ++i) {
        Element* element = MaterialElements[i].Get();
        if (!element || !element->IsEmpty()) continue;
        if (item) element->SetData(item);
        if (i == 0 && item) {
            ItemRef preview = EquipmentHelper::GetNextRankEquipment(*item);
            if (preview) preview->Serial = -1;
            // A null result is passed on too, and SetData then empties the preview.
            if (Element* previewElement = ResultPreviewElement.Get()) previewElement->SetData(std::move(preview));
        }
        break;
    }
    // Starts false for an empty list, which the loop alone would leave as full.
    bool full = !MaterialElements.empty();
    for (const auto& element : MaterialElements) full = full && element && !element->IsEmpty();
    if (_rankUpButton) _rankUpButton->SetEnable(full);
    MoveSlider();
    if (_onRefresh) _onRefresh();
}

template <class Kind>
void GearRankUpPanel<Kind>::MoveSlider() {
    int filled = 0;
    for (size_t i = 0; i < MaterialElements.size(); ++i) {
        const bool holds = MaterialElements[i] && !MaterialElements[i]->IsEmpty();
        filled += holds ? 1 : 0;
        if (i < _animationFrames.size() && _animationFrames[i]) _animationFrames[i]->SetActive(holds);
    }
    // Two filled places give 0.333 * 2 = 0.666 and three give 0.999, just short of 1.
    sliderTarget_ = kSliderStep * static_cast<float>(filled);
    platform::Slider* slider = _rankUpSlider.Get();
    if (!slider) return;
    platform::KillTweensOf(*slider);
    // The tween outlasts this call, so its lambdas hold a Ref and test it at each step. SetTarget
    // ties the tween to the slider, which lets KillTweensOf find it later.
    platform::Ref<platform::Slider> kept(*slider);
    platform::TweenTo<float>([kept] { return kept ? kept->Value() : 0.0f; },
                             [kept](float value) {
                                 if (kept) kept->SetValue(value);
                             },
                             sliderTarget_, kSliderSeconds)
        .SetTarget(*slider);
}

// Clearing everything from the given index on leaves no gap between filled places: index 1 of
// three keeps only the first piece and its preview, index 0 empties all.
template <class Kind>
void GearRankUpPanel<Kind>::OnClickEquipmentElement(int32_t slotIdx) {
    if (slotIdx < 0) return;
    for (size_t i = static_cast<size_t>(slotIdx); i < MaterialElements.size(); ++i) {
        if (MaterialElements[i]) MaterialElements[i]->SetAllEmpty();
    }
    if (slotIdx == 0 && ResultPreviewElement) ResultPreviewElement->SetAllEmpty();
    MoveSlider();
    if (_onRefresh) _onRefresh();
    if (_rankUpButton) _rankUpButton->SetEnable(false);
}

template <class Kind>
void GearRankUpPanel<Kind>::OnClick_RankUp() {
    if (_onRankUp) _onRankUp();
}

// The members are defined here and not in the header, so other sources can link only the kinds
// listed; a new kind needs both an element and a panel line.
template class GearRankUpElement<PartsKind>;
template class GearRankUpElement<RuneKind>;
template class GearRankUpElement<RelicKind>;
template class GearRankUpPanel<PartsKind>;
template class GearRankUpPanel<RuneKind>;
template class GearRankUpPanel<RelicKind>;

}  // namespace QARVO::Lobby::Gear
