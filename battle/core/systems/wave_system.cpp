/*
 * Loads a stage's wave table and steps its wave chains. SetData finds the table and its map,
 * builds the chains with the conditions they work on, announces the waves and then raises the flag
 * that lets OnUpdate run. The conditions belong to this system and the chains hold raw pointers to
 * them, so chains are dropped before conditions. The state queries read the main condition through
 * _waveCondition, a plain pointer to an object that _conditions owns.
 */
#include "battle/core/systems/wave_system.h"

#include <exception>

#include "battle/core/systems/game_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/waves/battle_tutorial_steps.h"
#include "battle/core/waves/infinity_wave_chain_factory.h"
#include "battle/core/waves/wave_chain_factory.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/maps/wave_data.h"
#include "data/faults/design_fault.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/core/log.h"

namespace QARVO::Play::GSystem {
namespace {

// A set that is present but holds no list counts as none; both chain builders test this before
// they set up an endless chain.
bool HasEndlessLists(const ::WaveData& table) { return table.InfinityInfo && !table.InfinityInfo->BigWaveInfoLists.empty(); }

}  // namespace

WaveSystem::WaveSystem() = default;
WaveSystem::~WaveSystem() = default;

void WaveSystem::OnCreate() { _mapSystem = Group().FindSystem<MapSystem>(); }

void WaveSystem::SetData(const std::string& id) {
    // Emptied before any early return, so a failed load leaves OnUpdate without a chain even if
    // the flag is still up from an earlier stage.
    _waveChains.clear();
    const ::WaveData* table = BattleRecords::Wave(id);
    if (table == nullptr) {
        DesignFault::Report("WaveInfo", id, "no such record; the stage has no waves");
        return;
    }
    WaveData = table;
    const ::MapData* map = BattleRecords::Map(table->MapDataId);
    if (map == nullptr) {
        DesignFault::Report("MapInfo", table->MapDataId, "no such record; the wave table " + id + " has no waves");
        return;
    }
    try {
        _mapSystem->SetData(map);
    } catch (const std::exception& failure) {
        platform::Log::Error("The map " + table->MapDataId + " cannot be walked: " + failure.what());
        return;
    }
    _mapSystem->CreateMapPrefab(table->MapKey, table->MapObjectKey, table->MapColor, table->MapEffectKey);
    GameSystem& game = Group().GetSystem<GameSystem>();
    game.OnKillAllMonster(true);
    ManagerCacheSystem* cache = Group().FindSystem<ManagerCacheSystem>();
    if (table->WaveInfoType == WaveInfoType::Infinity) {
        SetInfinityWaveChain(cache);
    } else {
        SetWaveChain(cache);
    }
    auto param = std::make_shared<EventDisp::OnWaveInitializedParam>();
    param->WaveData = table;
    param->MapDetailInfo = game.MapDetailInfo();
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::WaveInitialized, param);
    _isWaveChainInit = true;
}

void WaveSystem::SetWaveChain(ManagerCacheSystem* cache) {
    _conditions.clear();
    auto condition = std::make_unique<Wave::WaveCondition>();
    std::unique_ptr<Wave::WaveChain> chain = Wave::WaveChainFactory::CreateWaveChain();
    chain->SetCondition(cache, condition.get());
    condition->SetData(WaveData);
    _waveChains.push_back(std::move(chain));
    // Endless lists run on a condition of their own beside the normal waves; without them the
    // fever chain is added and shares the normal condition.
    if (HasEndlessLists(*WaveData)) {
        auto bossCondition = std::make_unique<Wave::BossInfinityWaveCondition>();
        std::unique_ptr<Wave::BossInfinityWaveChain> bossChain = Wave::BossInfinityWaveChainFactorty::CreateInfBossinityWaveChain();
        bossChain->SetCondition(cache, bossCondition.get());
        bossCondition->SetData(WaveData);
        _waveChains.push_back(std::move(bossChain));
        _conditions.push_back(std::move(bossCondition));
    } else {
        std::unique_ptr<Wave::FeverWaveChain> fever = Wave::FeverFeverWaveChainFactory::CreateFeverWaveChain();
        fever->SetCondition(cache, condition.get());
        _waveChains.push_back(std::move(fever));
    }
    _waveCondition = condition.get();
    // The main condition goes first, ahead of a boss condition; moving the unique_ptr leaves the
    // object in place, so _waveCondition and the chains' pointers stay valid.
    _conditions.insert(_conditions.begin(), std::move(condition));
}

void WaveSystem::SetInfinityWaveChain(ManagerCacheSystem* cache) {
    if (!HasEndlessLists(*WaveData)) {
        platform::Log::Warning("The endless wave table " + WaveData->Id.value_or("") + " has no big-wave lists; its waves never run");
        return;
    }
    _conditions.clear();
    auto condition = std::make_unique<Wave::InfinityWaveCondition>();
    std::unique_ptr<Wave::InfinityWaveChain> chain = Wave::InfinityWaveChainFactorty::CreateInfBossinityWaveChain();
    // SetCondition runs the links' Prepare before SetData fills the condition, so MonsterWave is
    // still null while they prepare.
    chain->SetCondition(cache, condition.get());
    condition->SetData(WaveData);
    _waveChains.push_back(std::move(chain));
    _waveCondition = condition.get();
    _conditions.push_back(std::move(condition));
}

// With the main condition gone, IsWaveEnd and IsLastWave answer false and WaveLoopCount 0, so a
// stopped stage does not read as a finished one.
void WaveSystem::StopWave() {
    _isWaveChainInit = false;
    _waveChains.clear();
    _waveCondition = nullptr;
    _conditions.clear();
}

bool WaveSystem::IsWaveEnd() const { return _waveCondition != nullptr && _waveCondition->EndWave; }

bool WaveSystem::IsLastWave() const { return _waveCondition != nullptr && _waveCondition->IsLastWave(); }

uint64_t WaveSystem::WaveLoopCount() const {
    const auto* endless = dynamic_cast<const Wave::InfinityWaveCondition*>(_waveCondition);
    return endless == nullptr ? 0 : static_cast<uint64_t>(endless->InfinityLoopCount());
}

void WaveSystem::OnUpdate(float dt) {
    // The main condition's EndWave stops all chains, the endless lists beside a normal stage
    // included.
    if (!_isWaveChainInit || IsWaveEnd()) return;
    // Every condition gets the delta before any chain moves, because two chains may share one; the
    // chains then run in the order they were added.
    for (const auto& condition : _conditions) condition->DeltaTime = dt;
    for (const auto& chain : _waveChains) chain->Next();
}

}  // namespace QARVO::Play::GSystem
