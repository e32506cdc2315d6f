#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "lobby/characters/gear/gear_kinds.h"
#include "lobby/shell/common/item_slot_element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_button.h"

namespace QARVO::Lobby::Gear {

// One place of the rank-up materials, or the result preview: holds a piece and draws it with its
// worn-by mark. A tap on the piece goes to `onClickSlot`; the place's own remove control calls
// `onClick` with the place's index.
template <class Kind>
class GearRankUpElement : public platform::Component {
public:
    using ItemRef = std::shared_ptr<typename Kind::Item>;

    bool IsEmpty() const { return item_ == nullptr; }
    const ItemRef& Item() const { return item_; }

    void Init(int32_t slotIdx, std::function<void(int32_t)> onClick, typename Kind::SlotAction onClickSlot);
    void SetData(ItemRef item);
    void SetAllEmpty();
    void OnClick_Slot();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_slotElement", &GearRankUpElement::_slotElement, platform::Need::Required)
            .Reference("_removeButton", &GearRankUpElement::_removeButton);
    }

protected:
    void Awake() override;

private:
    platform::Ref<Common::ItemSlotElement> _slotElement;
    platform::Ref<platform::Button> _removeButton;
    ItemRef item_;
    std::function<void(int32_t)> _onClick;
    typename Kind::SlotAction _onClickSlot;
    int32_t _slotIdx = 0;
};

// The three rank-up materials with one highlight each, the preview of the first material one grade
// up (serial -1), a progress slider and the rank-up button, enabled with all three places full.
// Places fill from the first; emptying one empties the ones after it. The panel only holds the
// choice: the owner reads it and asks for the combine.
template <class Kind>
class GearRankUpPanel : public platform::Component {
public:
    using ItemRef = std::shared_ptr<typename Kind::Item>;
    using Element = GearRankUpElement<Kind>;

    static constexpr float kSliderStep = 0.333f;
    static constexpr float kSliderSeconds = 0.3f;

    UI::QvButton* RankUpButton() const { return _rankUpButton.Get(); }
    Element* PreviewElement() const { return ResultPreviewElement.Get(); }
    const std::vector<platform::Ref<Element>>& Materials() const { return MaterialElements; }
    float SliderTarget() const { return sliderTarget_; }

    void SetData(std::function<void()> onRefresh, std::function<void()> onRankUp, typename Kind::SlotAction onClickSlot);
    std::vector<ItemRef> GetSelectedEquipment() const;
    void AddEquipment(const ItemRef& item);
    void MoveSlider();
    void OnClickEquipmentElement(int32_t slotIdx);
    void OnClick_RankUp();
    void OnClick_CancelRankUp() { OnClickEquipmentElement(0); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_rankUpSlider", &GearRankUpPanel::_rankUpSlider, platform::Need::Required)
            .Reference("_rankUpButton", &GearRankUpPanel::_rankUpButton, platform::Need::Required)
            .ReferenceList("MaterialElements", &GearRankUpPanel::MaterialElements, platform::Need::Required)
            .ReferenceList("_animationFrames", &GearRankUpPanel::_animationFrames)
            .Reference("ResultPreviewElement", &GearRankUpPanel::ResultPreviewElement, platform::Need::Required);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::Slider> _rankUpSlider;
    platform::Ref<UI::QvButton> _rankUpButton;
    std::vector<platform::Ref<Element>> MaterialElements;
    std::vector<platform::Ref<platform::SceneObject>> _animationFrames;
    platform::Ref<Element> ResultPreviewElement;
    std::function<void()> _onRefresh;
    std::function<void()> _onRankUp;
    float sliderTarget_ = 0;
};

}  // namespace QARVO::Lobby::Gear

namespace QARVO::Lobby::Equipments {
class EquipmentRankUpElement : public Gear::GearRankUpElement<Gear::PartsKind> {};
class RuneRankUpElement : public Gear::GearRankUpElement<Gear::RuneKind> {};
class RelicRankUpElement : public Gear::GearRankUpElement<Gear::RelicKind> {};
class EquipmentRankUpPnael : public Gear::GearRankUpPanel<Gear::PartsKind> {};
class RuneRankUpPnael : public Gear::GearRankUpPanel<Gear::RuneKind> {};
class RelicRankUpPnael : public Gear::GearRankUpPanel<Gear::RelicKind> {};
}  // namespace QARVO::Lobby::Equipments
