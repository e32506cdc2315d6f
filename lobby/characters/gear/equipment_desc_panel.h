/*
 * Declares a detail card that a screen fills through one overloaded setter for each mode and item
 * kind, and that answers with callbacks. The mode setters decide cost row and buttons; the click
 * methods move between the normal and the confirming state. A fill always returns the card to the
 * normal state, so extra steps such as hiding buttons belong after it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lobby/shell/common/grade_option_element.h"
#include "lobby/shell/common/item_slot_element.h"
#include "lobby/shell/common/stat_element.h"
#include "platform/anim/animator.h"
#include "platform/render/color.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::StaticData {
// Only pointers to these appear here, so the design tables need to be included just where the card
// is drawn.
class EquipmentInfo;
class MainStatInfo;
}  // namespace QARVO::StaticData

namespace QARVO::Lobby::Equipments {

// The detail card of one part, rune or relic: grade, name, level, main stat with its level and
// amplification sliders, sub-stats, one cost row and the action buttons the caller chose. Level-up
// and amplify ask for a confirmation inside the card. The card changes no player data: each action
// goes back to the screen that filled it, with the item it shows. It holds the caller's items
// without owning them. Main thread only.
class EquipmentDescPanel : public platform::Component {
public:
    using Equipment = Model::DB::Equipment;
    using Rune = Model::DB::Rune;
    using Relic = Model::DB::Relic;
    using PartsAction = Common::ItemSlotElement::PartsAction;
    using RuneAction = Common::ItemSlotElement::RuneAction;
    using RelicAction = Common::ItemSlotElement::RelicAction;

    // Selects the action buttons of a fill. It does not choose the cost row, which depends on the
    // setter called.
    enum class ButtonType { None = 0, Equip = 1, LevelUp = 2, Carving = 3, Amplifying = 4 };

    // The upper end of both amplification sliders. It scales the display only and does not stop an
    // item from being amplified.
    static constexpr float kMaxAmp = 50;

    // onClick is the equip action. onClick2 is run by the level-up confirmation, and if it is
    // empty onClick is run instead. The character id is only compared with the wearer and is not
    // kept.
    void SetData(const std::string& characterId, std::shared_ptr<Equipment> equipment, ButtonType buttonType, PartsAction onClick,
                 PartsAction onClick2);
    void SetData(std::shared_ptr<Rune> rune, ButtonType buttonType, RuneAction onClick, RuneAction onClick2);
    void SetData(std::shared_ptr<Relic> relic, ButtonType buttonType, RelicAction onClick, RelicAction onClick2);
    // The single callback runs after the confirmation. Unlike SetData, these overloads leave the
    // states of the equip and level-up buttons untouched.
    void SetAmplifyingData(std::shared_ptr<Equipment> equipment, ButtonType buttonType, PartsAction onClick);
    void SetAmplifyingData(std::shared_ptr<Rune> rune, ButtonType buttonType, RuneAction onClick);
    void SetAmplifyingData(std::shared_ptr<Relic> relic, ButtonType buttonType, RelicAction onClick);
    // The callback runs on the first click. Only runes have this mode.
    void SetCarvingData(std::shared_ptr<Rune> rune, ButtonType buttonType, RuneAction onClick);
    // Stores the items without redrawing.
    void SetEquipment(std::shared_ptr<Equipment> equipment, std::shared_ptr<Rune> rune, std::shared_ptr<Relic> relic);

    // True hides both cost rows and the buttons (a read-only card); false shows them. Either hides
    // the confirmation.
    void HideButton(bool value);
    // Fills do not reset the colour: a caller that colours the card colours it again after each fill.
    void SetMainValueColor(platform::Color color, bool includeLevel);
    void PlayLevelUpAni();
    void PlayAmplifyingAni();
    void PlayCarvingAni();
    // Plays the success or the failure state; the caller has to know the outcome, as the card does
    // not.
    void PlayAmplifyingResultAni(bool isSuccess);

    // Public so that a screen can trigger an action without its button. No enabled state is
    // checked in these methods.
    void OnClick_Equip();
    void OnClick_LevelUp();
    // Runs the callback but leaves the confirmation open, since the card cannot know whether the
    // action will succeed. The caller refills the card afterwards.
    void OnClick_ConfirmLevelUp();
    void OnClick_Carving();
    void OnClick_Amplifying();
    void OnClick_ConfirmAmplifying();
    // Returns to the normal state without changing the item or the stored callbacks.
    void OnClick_Cancel();

    // These getters may return null, when the template lacks the widget.
    UI::QvButton* EquipButton() const { return _equipButton.Get(); }
    UI::QvButton* LevelUpButton() const { return _levelUpButton.Get(); }
    UI::QvButton* LevelUpConfirmButton() const { return _levelUpConfirmButton.Get(); }
    UI::QvButton* CarvingButton() const { return _carvingButton.Get(); }
    UI::QvButton* AmplifyingButton() const { return _amplifyingButton.Get(); }
    UI::QvButton* AmplifyingConfirmButton() const { return _amplifyingConfirmButton.Get(); }

    // What the card shows, for the screens that embed it.
    const Model::DB::GearItem* ShownItem() const;
    // The text as displayed, so during a level-up preview it contains the next level with its
    // colour markup.
    std::string LevelText() const { return _level ? _level->GetText() : std::string(); }
    // The last colour asked for, white until SetMainValueColor is called.
    platform::Color MainValueColor() const { return mainValueColor_; }
    bool IsConfirming() const;
    const platform::Slider* CurStatSlider() const { return _curStatSlider.Get(); }
    std::string GoldText() const { return _goldText ? _goldText->GetText() : std::string(); }
    // Shared by the amplify and carving modes. A normal fill does not rewrite it, so it can still
    // hold an older price while its row is hidden.
    std::string PriceText() const { return _priceText ? _priceText->GetText() : std::string(); }
    std::string ProbabilityText() const { return _amplifyingProbability ? _amplifyingProbability->GetText() : std::string(); }

    // "95%", "95.5%": a chance as a percentage with at most one decimal.
    static std::string FormatProbability(double probability);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        using platform::Need;
        // Each string is the name used in the template, so it has to stay equal to the one stored
        // there. References marked Required are expected in every template; the code still checks
        // them before use.
        fields.Reference("_animator", &EquipmentDescPanel::_animator)
            .Reference("_rectTrans", &EquipmentDescPanel::_rectTrans)
            .Reference("_GradeFrameImage", &EquipmentDescPanel::_GradeFrameImage)
            .Reference("_GradeImage", &EquipmentDescPanel::_GradeImage)
            .Reference("_GradeText", &EquipmentDescPanel::_GradeText, Need::Required)
            .Reference("_slotElement", &EquipmentDescPanel::_slotElement, Need::Required)
            .Reference("_level", &EquipmentDescPanel::_level, Need::Required)
            .Reference("_name", &EquipmentDescPanel::_name, Need::Required)
            .Reference("_mainStatBG", &EquipmentDescPanel::_mainStatBG)
            .Reference("_mainStatAni", &EquipmentDescPanel::_mainStatAni)
            .Reference("_mainStat", &EquipmentDescPanel::_mainStat, Need::Required)
            .Reference("_curStatSlider", &EquipmentDescPanel::_curStatSlider, Need::Required)
            .Reference("_nextStatSlider", &EquipmentDescPanel::_nextStatSlider, Need::Required)
            .Reference("_curAmpSlider", &EquipmentDescPanel::_curAmpSlider, Need::Required)
            .Reference("_nextAmpSlider", &EquipmentDescPanel::_nextAmpSlider, Need::Required)
            .ReferenceList("_subStats", &EquipmentDescPanel::_subStats)
            .Reference("_grLevelUp", &EquipmentDescPanel::_grLevelUp, Need::Required)
            .Reference("_goldText", &EquipmentDescPanel::_goldText, Need::Required)
            .Reference("_scrollImage", &EquipmentDescPanel::_scrollImage)
            .Reference("_scrollText", &EquipmentDescPanel::_scrollText, Need::Required)
            .Reference("_grCommonPrice", &EquipmentDescPanel::_grCommonPrice, Need::Required)
            .Reference("_priceIconImage", &EquipmentDescPanel::_priceIconImage)
            .Reference("_priceText", &EquipmentDescPanel::_priceText, Need::Required)
            .Reference("_grButton", &EquipmentDescPanel::_grButton, Need::Required)
            .Reference("_equipButton", &EquipmentDescPanel::_equipButton, Need::Required)
            .Reference("_levelUpButton", &EquipmentDescPanel::_levelUpButton, Need::Required)
            .Reference("_carvingButton", &EquipmentDescPanel::_carvingButton, Need::Required)
            .Reference("_amplifyingButton", &EquipmentDescPanel::_amplifyingButton, Need::Required)
            .Reference("_grConfirmBt", &EquipmentDescPanel::_grConfirmBt, Need::Required)
            .Reference("_levelUpConfirmButton", &EquipmentDescPanel::_levelUpConfirmButton, Need::Required)
            .Reference("_amplifyingConfirmButton", &EquipmentDescPanel::_amplifyingConfirmButton, Need::Required)
            .Reference("_cancelButton", &EquipmentDescPanel::_cancelButton, Need::Required)
            .Reference("_amplifyingProbability", &EquipmentDescPanel::_amplifyingProbability)
            .Reference("_grRelicNotice", &EquipmentDescPanel::_grRelicNotice)
            .Reference("_grAmplifyNotice", &EquipmentDescPanel::_grAmplifyNotice);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The item set by the last fill, whatever its kind, with its design record.
    struct Shown {
        // Points into the stored shared pointer, so it is valid only until the next Store and must
        // not be kept.
        const Model::DB::GearItem* item = nullptr;
        // Can be null on its own. Level and grade can then still be drawn, but name and main stat
        // are left out.
        const StaticData::EquipmentInfo* info = nullptr;
    };
    // Built anew on each call, so there is no cached copy to refresh after a fill.
    Shown Current() const;

    void Store(std::shared_ptr<Equipment> equipment, std::shared_ptr<Rune> rune, std::shared_ptr<Relic> relic);
    // Draws slot, grade and sub-stats. Level, sliders and costs belong to SetLevelUpData.
    void SetItemData();
    void SetGrade(::Grade grade);
    // Needs a stored item; SetItemData checks this before calling it.
    void SetSubStats();
    void SetLevelUpData(ButtonType buttonType);
    void SetLevelText(bool nextLevel);
    // Takes the gain over the current value, not the resulting value.
    void SetMainStat(float nextValue);
    void SetButtonVisibility(ButtonType buttonType);
    // Needs a stored item, which SetLevelUpData guarantees.
    void SetLevelUpCost();
    void ShowCostRows(bool levelUp, bool relicNotice, bool amplifyNotice);
    void SetAmplifyingPrice();
    void SetCarvingPrice();
    void SetLevelUpButtonState();
    void ShowConfirm(bool levelUp);
    const StaticData::MainStatInfo* MainStat() const;
    // The main stat at the item's current level with the given amplification; 0 if there is no
    // item or main stat.
    float MainValue(int32_t amp) const;
    void Play(std::string_view state);
    // Calls the first or second callback of the kind that is set with its item.
    void Call(bool second, bool fallBackToFirst);

    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::RectTransform> _rectTrans;
    platform::Ref<platform::Image> _GradeFrameImage;
    platform::Ref<platform::Image> _GradeImage;
    platform::Ref<QvText> _GradeText;
    platform::Ref<Common::ItemSlotElement> _slotElement;
    platform::Ref<QvText> _level;
    platform::Ref<QvText> _name;
    platform::Ref<platform::Image> _mainStatBG;
    platform::Ref<platform::Animator> _mainStatAni;
    platform::Ref<Common::StatElement> _mainStat;
    platform::Ref<platform::Slider> _curStatSlider;
    // Visible only during a level-up preview, as _nextAmpSlider is during an amplify preview.
    platform::Ref<platform::Slider> _nextStatSlider;
    platform::Ref<platform::Slider> _curAmpSlider;
    platform::Ref<platform::Slider> _nextAmpSlider;
    // In display order: the position in this list is the index into the item's options or
    // sub-stats.
    std::vector<platform::Ref<Common::GradeOptionElement>> _subStats;
    // Holds gold and scroll cost. _grCommonPrice is its counterpart with a single price for the
    // other modes.
    platform::Ref<platform::SceneObject> _grLevelUp;
    platform::Ref<QvText> _goldText;
    platform::Ref<platform::Image> _scrollImage;
    platform::Ref<QvText> _scrollText;
    platform::Ref<platform::SceneObject> _grCommonPrice;
    platform::Ref<platform::Image> _priceIconImage;
    platform::Ref<QvText> _priceText;
    platform::Ref<platform::SceneObject> _grButton;
    platform::Ref<UI::QvButton> _equipButton;
    platform::Ref<UI::QvButton> _levelUpButton;
    platform::Ref<UI::QvButton> _carvingButton;
    platform::Ref<UI::QvButton> _amplifyingButton;
    // Its active state is the card's confirming state, which IsConfirming() reads. Each place that
    // shows it hides _grButton as well.
    platform::Ref<platform::SceneObject> _grConfirmBt;
    platform::Ref<UI::QvButton> _levelUpConfirmButton;
    platform::Ref<UI::QvButton> _amplifyingConfirmButton;
    platform::Ref<UI::QvButton> _cancelButton;
    platform::Ref<QvText> _amplifyingProbability;
    platform::Ref<platform::SceneObject> _grRelicNotice;
    platform::Ref<platform::SceneObject> _grAmplifyNotice;

    // At most one of _rune, _equipment and _relic is set after a fill. Each has its own pair of
    // callbacks because the function types differ.
    std::shared_ptr<Rune> _rune;
    // The callbacks of a kind survive a fill with another kind, but cannot run then, since Call
    // goes by the item that is set.
    RuneAction _onClick;
    RuneAction _onClick2;
    std::shared_ptr<Equipment> _equipment;
    PartsAction _onClickEquipment;
    PartsAction _onClickEquipment2;
    std::shared_ptr<Relic> _relic;
    RelicAction _onClickRelic;
    RelicAction _onClickRelic2;
    // A record for the getter only. Fills do not apply it again.
    platform::Color mainValueColor_ = platform::Color::White();
};

}  // namespace QARVO::Lobby::Equipments
