/*
 * Turns what a stage is about to show into lists of effect ids and loads them one after another,
 * then reports the end of loading. The bus message reaches OnStartStage, which starts PreloadStage
 * without waiting for it; that coroutine awaits the Prepare steps in a fixed order, and each of
 * them leads down to PreloadEffect, where an id becomes a record and a load. The free functions
 * above the class gather ids without waiting, several of them inside Guarded, so a throwing
 * look-up costs one step and not the walk. Data that must outlive a wait is copied or held by
 * shared_ptr first.
 */
#include "battle/view/manager/effect_preload_manager.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "battle/core/systems/loading_system.h"
#include "battle/core/world/system_cache.h"
#include "battle/view/manager/effect_manager.h"
#include "data/battle_records/actions/action_container_info.h"
#include "data/battle_records/actions/action_info.h"
#include "data/battle_records/actors/character_data.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/buffs/buff_data.h"
#include "data/battle_records/buffs/buff_info.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/events/event_action_info.h"
#include "data/battle_records/events/events_data.h"
#include "data/battle_records/maps/wave_data.h"
#include "data/battle_records/tuning/game_logic_info.h"
#include "data/resources/ui_sound_info.h"
#include "data/static_data/equipment_info.h"
#include "data/static_data/grade_opt_info.h"
#include "data/static_data/map_detail_info.h"
#include "data/static_data/needed_row.h"
#include "data/static_data/store_tables.h"
#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "platform/async/settled.h"
#include "platform/core/exception_message.h"
#include "platform/core/log.h"
#include "player/db/character.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/my_info/my_info.h"

namespace QARVO::Play::Manager {
namespace {

using EventDisp::EventDpType;

// The mark is searched for anywhere in the id, so "X_CS_EF" and "X_CS_EF_2" both count as cut-ins.
constexpr std::string_view kCutSceneMark = "_CS_EF";
// The two names ending in _EF are effect ids and go to PreloadEffect as they stand. The three
// after them are buff ids, whose records have to be looked up to learn the effect id.
constexpr const char* kBoosterEffectDamage = "CH_CM_BF1_EF";
constexpr const char* kFeverEffectMoveSpeed = "CH_CM_FEVER_EF";
constexpr const char* kBoosterBuffDamage = "CH_CM_BF1";
constexpr const char* kBoosterBuffMoveSpeed = "CH_CM_BF2";
constexpr const char* kFeverBuffMoveSpeed = "CH_CM_FEVER";

bool IsCutScene(const std::string& id) { return !id.empty() && id.find(kCutSceneMark) != std::string::npos; }

// Runs one look-up of design data; a failure is logged with the step's name and gives none, so the
// walk goes on with the next step.
template <class F>
auto Guarded(const char* step, F&& gather) -> std::optional<decltype(gather())> {
    try {
        // The gathering runs to its end here, before the calling coroutine can wait again, so the
        // callers' lambdas may capture locals by reference. A null pointer returned by it still
        // makes a filled optional: callers that gather a pointer need a null check of their own.
        return gather();
    } catch (...) {
        platform::Log::Error(std::string("Effect preloading skips a step of ") + step + ": " +
                             platform::ExceptionMessage(std::current_exception()));
        return std::nullopt;
    }
}

// Braced lists stay out of the coroutines below: g++ 12 cannot keep one in a coroutine frame.
std::vector<std::string> HealEffects(const GameLogicInfo& logic) { return {logic.BaseHealEffectId.value_or("")}; }

std::vector<std::string> SuicideEffects(const GameLogicInfo& logic) {
    // An absent id becomes an empty string and stays in the list; PreloadEffect passes over it
    // when the look-up gives no record.
    return {logic.BaseSuicideEffectId.value_or(""), logic.BaseSuicideSoundEffectId.value_or(""),
            logic.BossSuicideEffectId.value_or("")};
}

std::vector<std::string> BoosterEffects() { return {kBoosterEffectDamage, kFeverEffectMoveSpeed}; }

std::vector<std::string> BoosterBuffEffects() {
    std::vector<std::string> effects;
    for (const char* buffId : {kBoosterBuffDamage, kBoosterBuffMoveSpeed, kFeverBuffMoveSpeed}) {
        const BuffData* buff = BattleRecords::Needed::Buff(buffId);
        // A buff without a record or without its info adds nothing, so the result can hold fewer
        // than three ids.
        if (buff && buff->BuffInfo) effects.push_back(buff->BuffInfo->EffectId);
    }
    return effects;
}

// Attack, Alive, Death, Suicide and Summon, each sequence that has elements.
std::vector<std::vector<std::string>> ActorEffectLists(const ActorEffectInfo& info) {
    std::vector<std::vector<std::string>> lists;
    // The loop goes over the addresses of the fields to avoid copying them, hence the double
    // dereference: the first star reaches the field, which may be empty, and the second the
    // sequence it holds.
    for (const auto* sequence : {&info.Attack, &info.Alive, &info.Death, &info.Suicide, &info.Summon}) {
        if (*sequence && !(*sequence)->Elements.empty()) lists.push_back((*sequence)->GetEffectList());
    }
    return lists;
}

std::vector<ActionType> SkillSlots() { return {ActionType::Skill_1, ActionType::Skill_2}; }

// The event effect lists of a worn item's open option lines.
template <class TGear>
std::vector<std::vector<std::string>> OptionLineEffects(const TGear& item) {
    std::vector<std::vector<std::string>> lines;
    const auto* info = item.Info();
    if (!info) return lines;
    const uint8_t open = ItemTypeHelper::OpenSubStat(item.Grade());
    // Both bounds are needed, because the grade decides how many lines are open and the record how
    // many exist. With 3 open lines and 2 options in the record, indexes 0 and 1 are read.
    for (size_t i = 0; i < open && i < info->OptionInfo.size(); ++i) {
        const StaticData::SubStatInfo* subStat = nullptr;
        const ::EventsData* events = nullptr;
        // Both pointers start as null and are filled by the call, so an option that sets no events
        // leaves the second one null and adds no line.
        info->OptionInfo[i].GetGradeOption(subStat, events);
        if (events && events->EventInfo && events->EventInfo->EventActionInfo) {
            lines.push_back(events->EventInfo->EventActionInfo->EffectList());
        }
    }
    return lines;
}

// Shared by equipment and relics, which differ only in the item type. The lines of all the
// character's items are joined into one flat list, since the loading does not need to know which
// item a line came from.
template <class TGear>
std::vector<std::vector<std::string>> WornOptionEffects(const MyInfo::WornByCharacter<TGear>& worn, const std::string& characterId) {
    std::vector<std::vector<std::string>> lines;
    const auto* items = worn.Find(characterId);
    // Two cases give an empty result here: the character has no entry at all, or has one that
    // holds no slots. An empty slot is passed over in the loop.
    if (!items || !*items) return lines;
    for (const auto& item : (*items)->Values()) {
        if (!item) continue;
        for (auto& line : OptionLineEffects(*item)) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

const EventDisp::EventHandlerList& EffectPreloadManager::Handlers() const {
    // Built on the first call and then shared by all instances; it stores a member function
    // pointer and no object, so it does not depend on which manager asked first.
    static const EventDisp::EventHandlerList handlers =
        EventDisp::EventHandlerList().On(EventDpType::PreloadStageEffect, &EffectPreloadManager::OnStartStage);
    return handlers;
}

// The bus is handed this very object, so the registration has to be undone in OnDestroy before the
// component goes away.
void EffectPreloadManager::Awake() { EventDisp::EventDispatcher::Instance().Register(*this); }

void EffectPreloadManager::OnDestroy() { EventDisp::EventDispatcher::Instance().Unregister(*this); }

void EffectPreloadManager::OnStartStage(std::shared_ptr<EventDisp::PreloadStageEffectParam> param) {
    // A message without a loading system starts nothing, as there would be nobody to tell that
    // loading has ended.
    if (!param || !param->LoadingSystem) return;
    platform::FireAndForget(PreloadStage(param->LoadingSystem), "stage effect preloading");
}

platform::Task<void> EffectPreloadManager::PreloadStage(GSystem::LoadingSystem* loadingSystem) {
    // The world may be dropped while loads are in flight; then its loading system is not called.
    GSystem::ManualSystemGroup* world = GSystem::SystemCache::Group();
    // Remembers whether the given loading system is the one of the current world. Only then can a
    // later change of world mean that it is gone; a system from elsewhere skips that check at the
    // end and is told in any case.
    const bool published = world && &world->GetSystem<GSystem::LoadingSystem>() == loadingSystem;
    co_await platform::Settled(PrepareUISound());
    co_await platform::Settled(PrepareOptionEffect());
    co_await platform::Settled(PrepareMonsterEffect(MyInfo::SelectedMapId()));
    co_await platform::Settled(PrepareBoosterEffect());
    // The party is copied before the first character is loaded, because the equipped set could
    // change during a wait and break an iteration over it. The shared pointers also keep the
    // characters alive until their turn.
    std::vector<std::shared_ptr<Model::DB::Character>> party;
    for (const auto& character : MyInfo::EquippedCharacters().Values()) party.push_back(character);
    for (const auto& character : party) co_await platform::Settled(PrepareCharacter(character));
    // The group is compared before world is used: if the world was replaced, the short circuit
    // keeps the stale pointer from being followed. The second half catches a world that stayed but
    // now has another loading system.
    if (published && (GSystem::SystemCache::Group() != world || &world->GetSystem<GSystem::LoadingSystem>() != loadingSystem)) {
        co_return;
    }
    loadingSystem->OnLoadingEnd();
}

platform::Task<void> EffectPreloadManager::PrepareCharacter(std::shared_ptr<Model::DB::Character> character) {
    const CharacterData* info = character ? character->Info() : nullptr;
    if (!info) {
        platform::Log::Error("Effect preloading skips a party character without a design record: " +
                             (character ? character->Id : std::string("(none)")));
        co_return;
    }
    // Read once, so that the rank events and both skills are looked up for the same rank even if
    // it changes while effects load.
    const int32_t rank = character->Rank;
    co_await platform::Settled(PrepareActorEffect(info->ActorEffectInfo));
    const auto rankEvents = Guarded("rank events", [&] {
        const CharacterData::RankEvent* entry = info->GetRankEvent(rank);
        // A rank without an entry gives an empty list, which PrepareEventEffect ends on at once;
        // only a throwing look-up leaves the optional empty.
        return entry ? entry->EventIds : std::vector<std::string>{};
    });
    if (rankEvents) co_await platform::Settled(PrepareEventEffect(*rankEvents));
    const std::string id = info->Id.value_or("");
    for (const ActionType type : SkillSlots()) {
        const auto container = Guarded("skills", [&] { return info->GetActionContainerData(rank, type); });
        // The optional tells only that the look-up did not throw. The pointer in it may be null,
        // which PrepareActionGroupEffect checks.
        if (container) co_await platform::Settled(PrepareActionGroupEffect(id, *container));
    }
    co_await platform::Settled(PreparePartsEffect(character));
    co_await platform::Settled(PrepareRelicEffect(character));
}

platform::Task<void> EffectPreloadManager::PrepareUISound() {
    const auto& sounds = StaticInfo::Instance().UISoundInfo;
    const std::string context(platform::EnumName(GameContextType::GamePlay));
    // The sound lists are keyed by the text name of the context, so the enumerator's name has to
    // match the key in the data.
    const std::vector<std::string>* list = sounds ? sounds->SoundList.Find(context) : nullptr;
    if (!list) co_return;
    co_await platform::Settled(PreloadEffect(*list));
}

platform::Task<void> EffectPreloadManager::PrepareOptionEffect() {
    const auto& logic = StaticInfo::Instance().GameLogicInfo;
    if (!logic) co_return;
    co_await platform::Settled(PreloadEffect(HealEffects(*logic)));
}

platform::Task<void> EffectPreloadManager::PrepareMonsterEffect(std::string mapDetailId) {
    if (mapDetailId.empty()) co_return;
    const StaticInfo& store = StaticInfo::Instance();
    // The whole look-up is one guarded step: if any monster's look-up throws, the list gathered so
    // far is lost with it. The suicide effects below do not depend on it and are still loaded.
    const auto monsters = Guarded("stage monsters", [&] {
        std::vector<const MonsterData*> found;
        const auto* detail = StaticData::NeededRow(StaticData::StoreTables().MapDetailInfo, mapDetailId);
        const WaveData* wave = detail ? BattleRecords::Needed::Wave(detail->WaveId) : nullptr;
        if (!wave) return found;
        for (const std::string& id : wave->GetAllMonsters()) {
            // A monster whose look-up gives null is left out, while the rest of the wave is kept.
            if (const MonsterData* monster = BattleRecords::Needed::Monster(id)) found.push_back(monster);
        }
        return found;
    });
    if (monsters) {
        for (const MonsterData* monster : *monsters) {
            co_await platform::Settled(PrepareActorEffect(monster->ActorEffectInfo));
            co_await platform::Settled(PrepareEventEffect(monster->EventIds));
        }
    }
    const auto& logic = store.GameLogicInfo;
    if (!logic) co_return;
    co_await platform::Settled(PreloadEffect(SuicideEffects(*logic)));
}

platform::Task<void> EffectPreloadManager::PrepareBoosterEffect() {
    co_await platform::Settled(PreloadEffect(BoosterEffects()));
    // The buff records are read only after the fixed ids have been handled, so a look-up that
    // throws here cannot cost the first list.
    co_await platform::Settled(PreloadEffect(BoosterBuffEffects()));
}

platform::Task<void> EffectPreloadManager::PrepareActorEffect(const ActorEffectInfo& actorEffectInfo) {
    // The lists are built in full before the first wait, so the referenced info is not read again
    // afterwards. The temporary holding them lives as long as the loop, which lets each list be
    // moved out.
    for (auto& list : ActorEffectLists(actorEffectInfo)) co_await platform::Settled(PreloadEffect(std::move(list)));
}

platform::Task<void> EffectPreloadManager::PrepareEventEffect(std::vector<std::string> eventIds) {
    if (eventIds.empty()) co_return;
    const auto gathered = Guarded("events", [&] {
        std::vector<std::string> ids;
        for (const std::string& eventId : eventIds) {
            const ::EventsData* events = BattleRecords::Needed::Event(eventId);
            if (!events || !events->EventInfo || !events->EventInfo->EventActionInfo) continue;
            for (const std::string& id : events->EventInfo->EventActionInfo->EffectList()) {
                // Events can share effects, so an id is kept once, at its first place: events
                // giving A, B and B, C result in A, B, C.
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
            }
        }
        return ids;
    });
    if (gathered) co_await platform::Settled(PreloadEffect(*gathered));
}

platform::Task<void> EffectPreloadManager::PrepareActionGroupEffect(std::string characterId, const ActionContainerData* actionContainer) {
    if (!actionContainer || !actionContainer->ActionContainerInfo) co_return;
    const auto lists = Guarded("skill actions", [&] {
        std::vector<std::vector<std::string>> effects;
        for (const auto& action : actionContainer->ActionContainerInfo->GetActionInfos()) {
            // One list per action is kept instead of a merged one, because the cut-in is looked
            // for action by action below.
            if (action) effects.push_back(action->EffectList());
        }
        return effects;
    });
    if (!lists) co_return;
    for (const auto& list : *lists) {
        // At most one cut-in is announced per action, the first in its list. For "A_EF", "B_CS_EF"
        // the message carries "B_CS_EF"; the list then goes on whole, and PreloadEffect leaves out
        // records whose id has the mark.
        const auto cutScene = std::find_if(list.begin(), list.end(), IsCutScene);
        if (cutScene != list.end()) {
            auto param = std::make_shared<EventDisp::LoadCutSceneParam>();
            param->CharacterId = characterId;
            param->EffectId = *cutScene;
            EventDisp::EventDispatcher::Instance().SendMessage(EventDpType::LoadCutScene, param);
        }
        co_await platform::Settled(PreloadEffect(list));
    }
}

platform::Task<void> EffectPreloadManager::PreparePartsEffect(std::shared_ptr<Model::DB::Character> character) {
    if (!character) co_return;
    // Worn items are found by the id of the player's character, whereas the skill step passes on
    // the id of the design record.
    const auto lines = Guarded("worn parts", [&] { return WornOptionEffects(MyInfo::EquippedEquipmentSlots(), character->Id); });
    if (lines) co_await platform::Settled(PrepareOptionLines(*lines));
}

platform::Task<void> EffectPreloadManager::PrepareRelicEffect(std::shared_ptr<Model::DB::Character> character) {
    if (!character) co_return;
    const auto lines = Guarded("worn relics", [&] { return WornOptionEffects(MyInfo::EquippedRelicSlots(), character->Id); });
    if (lines) co_await platform::Settled(PrepareOptionLines(*lines));
}

platform::Task<void> EffectPreloadManager::PrepareOptionLines(std::vector<std::vector<std::string>> lines) {
    for (auto& line : lines) co_await platform::Settled(PreloadEffect(std::move(line)));
}

// The list is taken by value because the coroutine can still be reading it after the caller's own
// list has gone. Effects load strictly one at a time, each starting when the one before has
// settled.
platform::Task<void> EffectPreloadManager::PreloadEffect(std::vector<std::string> effectIds) {
    for (const std::string& id : effectIds) {
        const EffectData* effect = BattleRecords::Needed::Effect(id);
        // The test is made on the id in the record, not on the one from the list.
        if (!effect || IsCutScene(effect->Id.value_or(""))) continue;
        if (preloader_) {
            co_await platform::Settled(preloader_(*effect));
        } else {
            co_await platform::Settled(EffectManager::Instance().PreloadEffect(effect->FXKey));
        }
    }
}

}  // namespace QARVO::Play::Manager
