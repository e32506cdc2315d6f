#include "battle/view/panels/skill_option_panel.h"

#include <algorithm>

#include "app/services/runtix_event.h"
#include "battle/abilities/records/actors/monster_data.h"
#include "battle/abilities/records/options/option_data.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/systems/option_system.h"
#include "battle/core/world/manual_system_group.h"
#include "battle/core/world/system_cache.h"
#include "data/store/static_info.h"
#include "foundation/sprites/constant.h"
#include "platform/crypto/random.h"

namespace QARVO::Play::View::Manager {
namespace {

int32_t WeightOf(const OptionData& option) {
    if (!option.OptionInfo || !option.OptionInfo->CanDuplicate()) return 1;
    switch (option.OptionType) {
        case OptionType::Tier_1:
            return 7;
        case OptionType::Tier_2:
            return 2;
        default:
            return 1;
    }
}

bool CanDuplicate(const OptionData& option) { return option.OptionInfo && option.OptionInfo->CanDuplicate(); }

}  // namespace

void SkillOptionPanel::Awake() {
    EventDisp::EventDispatcher::Instance().Register(*this);
    _registered = true;
}

void SkillOptionPanel::Start() {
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
        if (RuntixEvent* events = RuntixEvent::Existing()) events->AutoSelectOptionSettingEvent.Remove(_autoSelectSubscription);
    }
    _autoSelectSubscription = 0;
}

const EventDisp::EventHandlerList& SkillOptionPanel::Handlers() const {
    using EventDisp::EventDpType;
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
    ++_showingCount;
    _showing = false;
    Hide();
    // Seeded from the world's random state, so the same battle seed draws the same cards.
    platform::Random random(static_cast<int32_t>(world.CurrentRandomState()));
    platform::Ref<SkillOptionPanel> self(this);
    for (const auto& slot : _skillSlots) {
        if (!slot) continue;
        slot->Init([self](const OptionData& option) {
            if (SkillOptionPanel* panel = self.Get()) panel->OnSelectOption(option);
        });
    }
    _randomOptions.Clear();
    std::vector<const OptionData*> options;
    if (_optionSource) {
        options = _optionSource();
    } else {
        for (const auto& [id, option] : StaticInfo::Instance().Option()) options.push_back(option);
    }
    for (const OptionData* option : options) {
        if (option) _randomOptions.PushBall(random, WeightOf(*option), option);
    }
}

void SkillOptionPanel::OnActorDead(const std::shared_ptr<EventDisp::OnActorDeadParam>& param) {
    const auto* monster = param ? dynamic_cast<const MonsterEntity*>(param->ActorEntity) : nullptr;
    if (!monster || !monster->MonsterInfo || param->Reason != FinishReasonType::Attacked) return;
    if (monster->MonsterInfo->Type != MonsterType::Option) return;
    PlayTimeInfo::Stop();
    ShowView();
}

void SkillOptionPanel::Show() {
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
}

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
    const uint64_t showing = ++_showingCount;
    _showing = true;
    if (_autoSelectOption && _grAutoSelect) _grAutoSelect->SetActive(true);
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
        StartRoutine(MoveSlot(index));
        co_yield platform::WaitSeconds{kReelStartSeconds};
    }
    if (!_autoSelectOption) co_return;
    co_yield platform::WaitSeconds{kAutoSelectSeconds};
    if (_grAutoSelect) _grAutoSelect->SetActive(false);
    // Only a showing the player has not resolved meanwhile is picked for.
    if (showing != _showingCount || !_showing) co_return;
    for (const auto& slot : _skillSlots) {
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
    const int frames = StopFrame(slotIndex);
    for (int frame = 0; frame < frames; ++frame) {
        if (SkillOptionSelectSlot* moving = reel.Get()) moving->MoveSlot();
        co_yield platform::WaitNextFrame{};
    }
    if (SkillOptionSelectSlot* stopped = reel.Get()) stopped->ShowSkillText();
}

bool SkillOptionPanel::IsSelectedSlot(int slot, int item) {
    return (slot == 0 && item == 1) || (slot == 1 && item == 0) || (slot == 2 && item == 2);
}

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
    for (int slotIndex = 0; slotIndex < static_cast<int>(_skillSlots.size()); ++slotIndex) {
        SkillOptionSelectSlot* slot = _skillSlots[static_cast<size_t>(slotIndex)].Get();
        if (!slot) continue;
        slot->ResetSlotObjectPanel();
        slot->HideSkillText();
        for (int item = 0; item < ITEM_COUNT; ++item) {
            const OptionData* option = nullptr;
            // Options already on the reels go back to the end of the box; once every ball has been
            // looked at without a new one, the box holds nothing new and the filling ends.
            int redraws = 0;
            while (true) {
                if (!_randomOptions.PopBall(option)) return;
                const std::string id = option->Id.value_or("");
                if (std::find(_selectedOptions.begin(), _selectedOptions.end(), id) == _selectedOptions.end()) break;
                _randomOptions.PushBall(option);
                if (++redraws > _randomOptions.TotalCount()) return;
            }
            if (CanDuplicate(*option)) _randomOptions.PushBall(option);
            _selectedOptions.push_back(option->Id.value_or(""));
            if (IsSelectedSlot(slotIndex, item)) slot->SetSelectedSkill(option);
            auto sprite = UI::Constant::GetStatusIcon(option->IconId);
            slot->SetSkillImage(item, sprite);
            if (item == 0) slot->SetSkillImage(ITEM_COUNT, sprite);
        }
    }
}

void SkillOptionPanel::OnSelectOption(const OptionData& option) {
    if (!_showing) return;
    if (_optionSink) {
        _optionSink(option);
    } else if (_world && GSystem::SystemCache::Group() == _world) {
        if (auto* options = _world->FindSystem<GSystem::OptionSystem>()) options->AddOption(option);
    }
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
