/*
 * Declares a slot that shows one thing at a time out of several kinds, with its fills, click
 * actions and scene references. The fills form layers: the outer ones store a click action, the
 * middle ones store the item and its kind, and SetEquipmentData or SetConsumeBase draws from plain
 * values. Kind flags, item pointers and actions are shared state that lasts between fills, and
 * OnClick_Element combines them when the button is pressed. DeclareFields exposes the child
 * references and the tunable sizes and time to the template.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/static_data/equipment_slot_type.h"
#include "data/vocabulary/grade.h"
#include "lobby/shell/common/rune_slot_type.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/equipment.h"
#include "player/db/money.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/my_info/my_info.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Common {

// The square slot of the gear, bag and reward lists: one part, rune, relic, currency or consumable,
// or an empty or locked place. A fill sets every child it knows of; optional children the template
// leaves out are skipped. A slot keeps its kind, item and action until the next fill. It writes no
// player data. Main thread only.
class ItemSlotElement : public platform::Component {
public:
    using Equipment = QARVO::Model::DB::Equipment;
    using Rune = QARVO::Model::DB::Rune;
    using Relic = QARVO::Model::DB::Relic;
    using Model = QARVO::Model::DB::IDBModel;

    using PartsAction = std::function<void(const std::shared_ptr<Equipment>&)>;
    using RuneAction = std::function<void(const std::shared_ptr<Rune>&)>;
    using RelicAction = std::function<void(const std::shared_ptr<Relic>&)>;
    using ModelAction = std::function<void(const std::shared_ptr<Model>&)>;

    // IsWantedSoul removes these ten characters from a material's parameter and looks up the rest
    // as a character id.
    static constexpr std::string_view kSoulParamPrefix = "Character_";

    // Parts given this way are treated as unlocked. Null parts draw the empty panel, and a click
    // then passes null to the action.
    void SetData(std::shared_ptr<Equipment> parts, PartsAction onClick, bool showUsing);
    // With isUnlock false the lock panel shows and clicks are ignored, though the action is still
    // stored.
    void SetRuneData(std::shared_ptr<Rune> rune, RuneAction onClick, bool isUnlock, bool showUsing);
    void SetRelicData(std::shared_ptr<Relic> relic, RelicAction onClick, bool isUnlock, bool showUsing);

    // What the character wears in one slot position, from a loadout keyed by character id (the
    // player's own or one received from another player).
    void SetEquippedPartsData(EquipmentSlotType slotType, const QARVO::Model::DB::Character& character,
                              const MyInfo::WornByCharacter<Equipment>& equippedEquipmentSlots, PartsAction onClick, bool showUsing,
                              bool showRedDot);
    // Rune and relic places share RuneSlotType; the loadout passed in decides which of the two is
    // searched.
    void SetEquippedRuneData(RuneSlotType slotType, const QARVO::Model::DB::Character& character,
                             const MyInfo::WornByCharacter<Rune>& equippedRuneSlots, RuneAction onClick, bool showUsing, bool showRedDot);
    void SetEquippedRelicData(RuneSlotType slotType, const QARVO::Model::DB::Character& character,
                              const MyInfo::WornByCharacter<Relic>& equippedRelicSlots, RelicAction onClick, bool showUsing,
                              bool showRedDot);

    // This and the next two replace the item and kind but leave click action, selection, add mark
    // and badge alone. A caller that uses them directly sets those itself.
    void SetParts(std::shared_ptr<Equipment> parts, bool isUnlock, bool showUsing);
    void SetRune(std::shared_ptr<Rune> rune, bool isUnlock, bool showUsing);
    void SetRelic(std::shared_ptr<Relic> relic, bool isUnlock, bool showUsing);
    // Draws from plain values and stores no item. It reads the unlock flag set earlier, so on a
    // slot never filled before it shows the lock panel.
    void SetEquipmentData(bool isEmpty, const std::string& id, const std::string& commonId, bool isSRank, ::Grade grade, int32_t level,
                          int32_t amp, bool isEquipped, bool showUsing, const std::string& equippedCharacterId);

    void SetMoneyData(std::shared_ptr<QARVO::Model::DB::Money> money, ModelAction onClickModel);
    void SetConsume(std::shared_ptr<QARVO::Model::DB::Consume> consume, ModelAction onClickModel);
    // Draws the shared part of a currency or consumable. It sets neither kind flags nor picture,
    // so a direct caller must supply the picture and the click still follows the previous kind.
    void SetConsumeBase(::Grade grade, int64_t count);

    void SetCount(int64_t min, int64_t max, bool showCount);
    // Shows the given text unconditionally. Call it after a fill, because the fills go through
    // SetCount and would overwrite it.
    void SetCountText(const std::string& countText);
    void SetEmpty(bool value);
    void SetSelected(bool value);
    // The worn, currency and consumable fills and SetEmpty write the badge themselves; after the
    // other fills it keeps its earlier state.
    void ActiveRedDot(bool value);
    // Gives the icon the currency size and changes nothing else; the next gear or consumable fill
    // replaces it.
    void SetSize();
    // Returns how long to wait for the effect. The same time comes back when the slot has no
    // animator, so callers can wait on it either way.
    float PlayUnlockEffect();
    void ResetAction() {}
    void OnClick_Element();

    // May be null, since the canvas group is declared optional.
    platform::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    QARVO::Lobby::RedDot::RedDotView* RedDotView() const { return _redDotView.Get(); }

    // True before the first fill. Currency and consumable fills set it to false even for a null
    // item.
    bool IsEmpty() const { return _isEmpty; }
    bool IsUnlock() const { return _isUnlock; }
    // The level text as shown; empty when it shows none.
    std::string LevelText() const;
    // The count text when it shows, else empty.
    std::string ShownCount() const;
    bool IsBadgeLit() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        using platform::Need;
        // Entries without Need::Required may be missing, so code that reaches for them through Get
        // has to test for null.
        fields.Reference("_canvasGroup", &ItemSlotElement::_canvasGroup)
            .Value("_unlockAnimationTime", &ItemSlotElement::_unlockAnimationTime)
            .Reference("_equipmentPanel", &ItemSlotElement::_equipmentPanel, Need::Required)
            .Reference("_equipmentImage", &ItemSlotElement::_equipmentImage, Need::Required)
            .Reference("_level", &ItemSlotElement::_level, Need::Required)
            .Reference("_rankElement", &ItemSlotElement::_rankElement, Need::Required)
            .Reference("_emptyPanel", &ItemSlotElement::_emptyPanel, Need::Required)
            .Reference("_gradeImage", &ItemSlotElement::_gradeImage, Need::Required)
            .Reference("_lockPanel", &ItemSlotElement::_lockPanel, Need::Required)
            .Reference("_lockLevel", &ItemSlotElement::_lockLevel)
            .Reference("_addImage", &ItemSlotElement::_addImage)
            .Reference("_unlockEffect", &ItemSlotElement::_unlockEffect)
            .Reference("_selected", &ItemSlotElement::_selected)
            .Reference("_using", &ItemSlotElement::_using, Need::Required)
            .Reference("_usingCharacter", &ItemSlotElement::_usingCharacter, Need::Required)
            .Reference("_sIcon", &ItemSlotElement::_sIcon, Need::Required)
            .Reference("_count", &ItemSlotElement::_count)
            .Reference("_grAmplifying", &ItemSlotElement::_grAmplifying, Need::Required)
            .Reference("_amplifyingText", &ItemSlotElement::_amplifyingText, Need::Required)
            .Reference("_shineFx", &ItemSlotElement::_shineFx)
            .Value("_moneyIconSize", &ItemSlotElement::_moneyIconSize)
            .Value("_consumeIconSize", &ItemSlotElement::_consumeIconSize)
            .Reference("_redDotView", &ItemSlotElement::_redDotView, Need::Required);
    }

protected:
    void Awake() override;

private:
    // Must run before SetEquipmentData, which draws the lock panel from the flag stored here.
    void SetGearKind(bool isRune, bool isRelic, bool isUnlock);
    using SpritePtr = std::shared_ptr<const platform::SpriteFrame>;
    void SetIcon(SpritePtr sprite);
    void SetIconSize(platform::Vector2 size);
    // The badge of a consumable that is the soul of a character the player lacks or can rank up.
    static bool IsWantedSoul(const std::string& param);

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    // A default that the template may replace; PlayUnlockEffect returns it.
    float _unlockAnimationTime = 0.5f;
    platform::Ref<platform::SceneObject> _equipmentPanel;
    platform::Ref<platform::Image> _equipmentImage;
    platform::Ref<QvText> _level;
    platform::Ref<RankElement> _rankElement;
    platform::Ref<platform::SceneObject> _emptyPanel;
    platform::Ref<platform::Image> _gradeImage;
    platform::Ref<platform::SceneObject> _lockPanel;
    platform::Ref<platform::Text> _lockLevel;
    platform::Ref<platform::SceneObject> _addImage;
    platform::Ref<platform::Animator> _unlockEffect;
    platform::Ref<platform::SceneObject> _selected;
    platform::Ref<platform::SceneObject> _using;
    platform::Ref<platform::Image> _usingCharacter;
    platform::Ref<platform::Image> _sIcon;
    platform::Ref<platform::Text> _count;
    platform::Ref<platform::SceneObject> _grAmplifying;
    platform::Ref<platform::Text> _amplifyingText;
    platform::Ref<platform::SceneObject> _shineFx;
    platform::Vector2 _moneyIconSize{100, 100};
    platform::Vector2 _consumeIconSize{100, 100};
    platform::Ref<QARVO::Lobby::RedDot::RedDotView> _redDotView;

    RuneSlotType _slotType = RuneSlotType::_Undefined;
    EquipmentSlotType _equipmentSlotType = EquipmentSlotType::_Undefined;
    // Starts locked, so a slot ignores clicks until a fill unlocks it.
    bool _isUnlock = false;
    bool _isEmpty = true;
    // The fills keep at most one of the three kind flags true; with none set the slot holds an
    // equipment part.
    bool _isRune = false;
    bool _isRelic = false;
    bool _isModel = false;
    // Only the pointer matching the kind flags is current. The others may still hold, and keep
    // alive, items from earlier fills.
    std::shared_ptr<Equipment> _equipment;
    std::shared_ptr<Rune> _rune;
    std::shared_ptr<Relic> _relic;
    // Money and consumables share this base pointer, so a model action receives the base type and
    // must work out which one it got.
    std::shared_ptr<Model> _model;
    PartsAction _onClick;
    RuneAction _onClickRune;
    RelicAction _onClickRelic;
    ModelAction _onClickModel;
    // Used as it stands if Awake finds no rectangle to measure.
    platform::Vector2 _originSize{100, 100};
};

}  // namespace QARVO::Lobby::Common
