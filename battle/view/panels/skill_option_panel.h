#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/panels/skill_option_select_slot.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "battle/core/options/option_card_deck.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/templates/field_declarations.h"

class OptionData;

namespace QARVO::Play::GSystem {
class ManualSystemGroup;
}

namespace QARVO::Play::View::Manager {

// The option cards a player character wins by killing an option monster: play time stops, three reels
// spin on cards drawn from one seeded box for the whole battle and stop one after another, and the
// reel the player taps (or, with the automatic pick on, the first one after 3 s) adds its option to
// the party and lets play go on. Each showing is resolved once. Main thread only.
class SkillOptionPanel : public platform::Component, public EventDisp::EventSubscriber {
public:
    static constexpr int ITEM_COUNT = 3;
    static constexpr std::array<int, 3> _answer{2, 3, 1};
    static constexpr int kFramesPerReel = 24;
    static constexpr int kFramesPerAnswer = 4;
    static constexpr float kReelStartSeconds = 0.1f;
    static constexpr float kAutoSelectSeconds = 3;

    using OptionSource = std::function<std::vector<const OptionData*>()>;
    using OptionSink = std::function<void(const OptionData&)>;

    const EventDisp::EventHandlerList& Handlers() const override;

    // The option records in table order (the design store's unless set) and where a picked option
    // goes (the battle's option system unless set).
    void SetOptionSource(OptionSource source) { _optionSource = std::move(source); }
    void SetOptionSink(OptionSink sink) { _optionSink = std::move(sink); }

    void Prepare(GSystem::ManualSystemGroup& world);
    void SetAutoSelectOption(bool value) { _autoSelectOption = value; }
    void ShowView();
    void Show();
    void Hide();
    void ResetSlots();
    static bool IsSelectedSlot(int slot, int item);
    void OnSelectOption(const OptionData& option);

    // Frames a reel spins before it stops.
    static int StopFrame(int slotIndex) { return slotIndex * kFramesPerReel + _answer[static_cast<size_t>(slotIndex)] * kFramesPerAnswer; }
    bool IsShowing() const { return _showing; }
    bool AutoSelectOption() const { return _autoSelectOption; }
    SkillOptionSelectSlot* Slot(int index) const;
    // The ids on the reels of the current showing, in drawing order.
    const std::vector<std::string>& SelectedOptionIds() const { return _selectedOptions; }

    void OnWorldInitialize(const std::shared_ptr<EventDisp::WorldInitializeParam>& param);
    void OnActorDead(const std::shared_ptr<EventDisp::OnActorDeadParam>& param);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &SkillOptionPanel::_canvasGroup, platform::Need::Required)
            .Reference("_optionSelect", &SkillOptionPanel::_optionSelect, platform::Need::Required)
            .ReferenceList("_skillSlots", &SkillOptionPanel::_skillSlots, platform::Need::Required)
            .Reference("_grAutoSelect", &SkillOptionPanel::_grAutoSelect);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::FrameRoutine ShowSlots();
    platform::FrameRoutine MoveSlots();
    platform::FrameRoutine MoveSlot(int slotIndex);
    // Ends the showing: the reels hide and play goes on.
    void Resolve();
    bool HasAnyOption() const;

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::SceneObject> _optionSelect;
    std::vector<platform::Ref<SkillOptionSelectSlot>> _skillSlots;
    platform::Ref<platform::SceneObject> _grAutoSelect;

    GSystem::OptionCardDeck _deck;
    GSystem::ManualSystemGroup* _world = nullptr;
    std::vector<std::string> _selectedOptions;
    bool _autoSelectOption = false;
    bool _showing = false;
    // Counts the showings, so a wait of an earlier one never acts on a later one.
    uint64_t _showingCount = 0;
    OptionSource _optionSource;
    OptionSink _optionSink;
    uint64_t _autoSelectSubscription = 0;
    bool _registered = false;
};

}  // namespace QARVO::Play::View::Manager
