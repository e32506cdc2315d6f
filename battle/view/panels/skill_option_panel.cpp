/*
 * Runs the card choice that a death can open: play time stops, the reels spin, the picked option
 * goes to the option system and play time resumes. Prepare has to run first for each world, as it
 * fills the deck and connects the slots. `_showing` says that a choice is open, and
 * `_showingCount` numbers the showings so that a waiting routine can tell whether its own is still
 * current. A pick and an empty deal both end in Resolve, which restarts play time.
 */
#include "battle/view/panels/skill_option_panel.h"

#include <algorithm>

#include "battle/core/entities/monster_entity.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/systems/option_system.h"
#include "battle/core/world/manual_system_group.h"
#include "battle/core/world/system_cache.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/options/option_data.h"
#include "data/store/static_info.h"
#include "services/analytics/runtix_event.h"
#include "ui/sprites/constant.h"

namespace QARVO::Play::View::Manager {

void SkillOptionPanel::Awake() {
    EventDisp::EventDispatcher::Instance().Register(*this);
    // Lets OnDestroy unregister only what Awake has registered.
    _registered = true;
}

void SkillOptionPanel::Start() {
    // The event belongs to a shared instance that can outlive this panel, so the handler holds a
    // Ref and does nothing once the panel is gone.
    platform::Ref<SkillOptionPanel> self(this);
    _autoSelectSubscription = RuntixEvent::Instance().AutoSelectOptionSettingEvent.Add([self](bool value) {
        if (SkillOptionPanel* panel = self.Get()) panel->SetAutoSelectOption(value);
    });
    if (_grAutoSelect) _grAutoSelect->SetActive(false);
}

void SkillOptionPanel::OnDestroy() {
    if (_registered) EventDisp::EventDispatcher::Instance().Unregister(*this);
    _registered = false;
    if (_autoSelectSubscription != 0) {
        // Existing may give null, and then there is no event to unsubscribe from. An id of 0
        // stands for no subscription.
        if (RuntixEvent* events = RuntixEvent::Existing()) events->AutoSelectOptionSettingEvent.Remove(_autoSelectSubscription);
    }
    _autoSelectSubscription = 0;
}

const EventDisp::EventHandlerList& SkillOptionPanel::Handlers() const {
    using EventDisp::EventDpType;
    // Built on first use and shared by all panels of this class; it holds member pointers, not
    // instances.
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList()
                                                            .On(EventDpType::WorldInitialize, &SkillOptionPanel::OnWorldInitialize)
                                                            .On(EventDpType::ActorDead, &SkillOptionPanel::OnActorDead);
    return handlers;
}

SkillOptionSelectSlot* SkillOptionPanel::Slot(int index) const {
    if (index < 0 || index >= static_cast<int>(_skillSlots.size())) return nullptr;
    return _skillSlots[static_cast<size_t>(index)].Get();
}

void SkillOptionPanel::OnWorldInitialize(const std::shared_ptr<EventDisp::WorldInitializeParam>& param) {
    if (param && param->Group) Prepare(*param->Group);
}

void SkillOptionPanel::Prepare(GSystem::ManualSystemGroup& world) {
    _world = &world;
    // Makes any routine still waiting from the previous world fail its check before the automatic
    // pick.
    ++_showingCount;
    _showing = false;
    Hide();
    // Seeded from the world's random state, so the same battle seed draws the same cards.
    const auto seed = static_cast<int32_t>(world.CurrentRandomState());
    platform::Ref<SkillOptionPanel> self(this);
    for (const auto& slot : _skillSlots) {
        if (!slot) continue;
        slot->Init([self](const OptionData& option) {
            if (SkillOptionPanel* panel = self.Get()) panel->OnSelectOption(option);
        });
    }
    std::vector<const OptionData*> options;
    // A set `_optionSource` replaces the full option table as the supply of cards.
    if (_optionSource) {
        options = _optionSource();
    } else {
        for (const auto& [id, option] : StaticInfo::Instance().Option()) options.push_back(option);
    }
    // The deck is filled once per world, and each showing then deals from it.
    _deck.Fill(seed, options);
}

void SkillOptionPanel::OnActorDead(const std::shared_ptr<EventDisp::OnActorDeadParam>& param) {
    if (!param || !GSystem::OptionCardDeck::OffersCards(param->ActorEntity, param->Reason)) return;
    // Stops play time for as long as the choice is open; Resolve is the counterpart that starts it
    // again.
    PlayTimeInfo::Stop();
    ShowView();
}

void SkillOptionPanel::Show() {
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
}

// Hides through alpha and input flags and leaves the object active. Blocking raycasts must go off
// as well, or the invisible panel would still catch touches.
void SkillOptionPanel::Hide() {
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
}

void SkillOptionPanel::ShowView() {
    Show();
    StartRoutine(ShowSlots());
}

platform::FrameRoutine SkillOptionPanel::ShowSlots() {
    platform::FrameRoutine moves = MoveSlots();
    co_yield std::move(moves);
}

platform::FrameRoutine SkillOptionPanel::MoveSlots() {
    // Remembers this showing's number, to be compared after the waits below.
    const uint64_t showing = ++_showingCount;
    _showing = true;
    if (_autoSelectOption && _grAutoSelect) _grAutoSelect->SetActive(true);
    // Deals the cards, so it has to come before HasAnyOption looks at what the slots hold.
    ResetSlots();
    if (!HasAnyOption()) {
        // Nothing left to offer: the panel closes and play goes on.
        if (_grAutoSelect) _grAutoSelect->SetActive(false);
        Hide();
        Resolve();
        co_return;
    }
    if (_optionSelect) _optionSelect->SetActive(true);
    co_yield platform::WaitSeconds{kReelStartSeconds};
    for (int index = 0; index < static_cast<int>(_skillSlots.size()); ++index) {
        // Each reel runs as its own routine, so the reels overlap, with each starting one interval
        // after the one before.
        StartRoutine(MoveSlot(index));
        co_yield platform::WaitSeconds{kReelStartSeconds};
    }
    if (!_autoSelectOption) co_return;
    co_yield platform::WaitSeconds{kAutoSelectSeconds};
    if (_grAutoSelect) _grAutoSelect->SetActive(false);
    // Only a showing the player has not resolved meanwhile is picked for.
    if (showing != _showingCount || !_showing) co_return;
    for (const auto& slot : _skillSlots) {
        // Picks the first slot that holds an option, through the slot's own click, and stops there
        // so that one showing gives one option.
        if (slot && slot->SelectedOption()) {
            slot->OnClick_Select();
            break;
        }
    }
}

platform::FrameRoutine SkillOptionPanel::MoveSlot(int slotIndex) {
    SkillOptionSelectSlot* slot = Slot(slotIndex);
    if (!slot) co_return;
    platform::Ref<SkillOptionSelectSlot> reel(slot);
    // The spin is measured in frames, not seconds: one MoveSlot per frame, then the text appears.
    // The Ref is read again each frame because the slot may go away in between.
    const int frames = StopFrame(slotIndex);
    for (int frame = 0; frame < frames; ++frame) {
        if (SkillOptionSelectSlot* moving = reel.Get()) moving->MoveSlot();
        co_yield platform::WaitNextFrame{};
    }
    if (SkillOptionSelectSlot* stopped = reel.Get()) stopped->ShowSkillText();
}

bool SkillOptionPanel::IsSelectedSlot(int slot, int item) { return GSystem::OptionCardDeck::IsOffered(slot, item); }

bool SkillOptionPanel::HasAnyOption() const {
    return std::any_of(_skillSlots.begin(), _skillSlots.end(), [](const auto& slot) { return slot && slot->SelectedOption(); });
}

void SkillOptionPanel::ResetSlots() {
    _selectedOptions.clear();
    if (_optionSelect) _optionSelect->SetActive(false);
    // A reel keeps no option of an earlier showing: that option may have left the box since.
    for (const auto& slot : _skillSlots) {
        if (slot) slot->SetSelectedSkill(nullptr);
    }
    const GSystem::OptionCardDeck::Deal deal = _deck.DealReels(static_cast<int>(_skillSlots.size()));
    for (int slotIndex = 0; slotIndex < deal.ReelsReached; ++slotIndex) {
        if (SkillOptionSelectSlot* slot = Slot(slotIndex)) {
            slot->ResetSlotObjectPanel();
            slot->HideSkillText();
        }
    }
    for (const GSystem::OptionCardDeck::Card& card : deal.Cards) {
        _selectedOptions.push_back(card.Option->Id.value_or(""));
        SkillOptionSelectSlot* slot = Slot(card.Reel);
        if (!slot) continue;
        // A reel can receive several cards as pictures, but only the offered one becomes its
        // selectable option.
        if (card.Offered) slot->SetSelectedSkill(card.Option);
        auto sprite = UI::Constant::GetStatusIcon(card.Option->IconId);
        slot->SetSkillImage(card.Item, sprite);
        // The first picture is repeated at index ITEM_COUNT, so the strip ends with the picture it
        // starts with.
        if (card.Item == 0) slot->SetSkillImage(ITEM_COUNT, sprite);
    }
}

void SkillOptionPanel::OnSelectOption(const OptionData& option) {
    // Resolve clears the flag, so a second click on the same showing adds nothing.
    if (!_showing) return;
    if (_optionSink) {
        _optionSink(option);
    } else if (_world && GSystem::SystemCache::Group() == _world) {
        if (auto* options = _world->FindSystem<GSystem::OptionSystem>()) options->AddOption(option);
    }
    // Runs whether or not anything took the option, so play time does not stay stopped.
    Resolve();
}

void SkillOptionPanel::Resolve() {
    _showing = false;
    for (const auto& slot : _skillSlots) {
        if (slot) slot->HideSkillText();
    }
    if (_optionSelect) _optionSelect->SetActive(false);
    PlayTimeInfo::Play();
}

}  // namespace QARVO::Play::View::Manager
