/*
 * Builds a debug panel from a template file and turns its buttons into direct calls on the running
 * battle. Create loads the template, Awake wires the buttons, and each action then reads its input
 * fields and looks up the battle systems it needs at the moment of the click. Without those
 * systems a battle action does nothing, so the panel can stay on screen when no battle runs.
 * Spawns are asynchronous tasks that are started and not waited for, while removals go through the
 * alive system as deaths.
 */
#include "battle/view/panels/cheat_panel.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/systems/wave_system.h"
#include "battle/core/world/system_cache.h"
#include "data/battle_records/actors/character_data.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/common/record_lookup.h"
#include "data/store/static_info.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/templates/component_types.h"
#include "platform/ui/templates/ui_template.h"

namespace QARVO::Play::View {
namespace {

using GSystem::SystemCache;

// Accepts the text only if all of it is one number that fits T. "12a", " 12" and the empty text
// give none, and so does "300" for a byte.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || rest != end) return std::nullopt;
    return value;
}

// The characters a random spawn draws from: every public character record.
std::vector<std::string> PublicCharacterIds() {
    std::vector<std::string> ids;
    for (const auto& [id, record] : StaticInfo::Instance().Characters()) {
        // Null records are skipped along with the non-public ones.
        if (record != nullptr && !record->NonPublic) ids.push_back(id);
    }
    return ids;
}

}  // namespace

CheatPanel* CheatPanel::Create(platform::SceneObject& canvas) {
    // The static local makes the registration run once, however many panels are created, and
    // before the template is instantiated below.
    static const bool registered = (platform::ComponentTypes::Register<CheatPanel>("CheatPanel"), true);
    (void)registered;
    std::filesystem::path folder = platform::UiTemplates::Folder();
    // A trailing separator leaves the path without a file name, and its parent is then the same
    // folder. Without this step "content/ui/" would lead to "content/ui/debug_ui" instead of
    // "content/debug_ui".
    if (!folder.has_filename()) folder = folder.parent_path();
    const std::filesystem::path path = folder.parent_path() / kTemplateFile;
    std::ifstream file(path);
    if (!file) {
        platform::Log::Error("No cheat panel template at " + path.string());
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    const auto parsed = platform::UiTemplate::Parse("CheatPanel", text.str());
    return parsed ? parsed->Instantiate<CheatPanel>(&canvas) : nullptr;
}

// Text outside 0 to 255 falls back to 0 and is not clamped: "300" gives 0, not 255.
uint8_t CheatPanel::ReadRank(const std::string& text) { return ParseWhole<uint8_t>(text).value_or(0); }

// Unreadable text and numbers below 1 both end up as 1, so "-5" and "abc" give the same level.
int32_t CheatPanel::ReadLevel(const std::string& text) { return std::max(1, ParseWhole<int32_t>(text).value_or(1)); }

// Ids are tried before positions, so an id made of digits wins over the same number as a position.
std::optional<std::string> CheatPanel::ResolveWave(const std::string& text, const std::vector<std::string>& waveIds) {
    for (const std::string& id : waveIds) {
        if (id == text) return id;
    }
    const std::optional<int32_t> number = ParseWhole<int32_t>(text);
    // The check for values below 1 comes before the cast, because a negative number would turn
    // into a huge size_t. With three waves, "3" gives index 2 and "4" gives none.
    if (!number || *number < 1 || static_cast<size_t>(*number) > waveIds.size()) return std::nullopt;
    return waveIds[static_cast<size_t>(*number) - 1];
}

void CheatPanel::Awake() {
    // The panel starts closed, and the toggle button is set to the matching state.
    if (_tool) _tool->SetActive(false);
    if (_toolBt) {
        _toolBt->SetEnable(false, true);
        _toolBt->onClick.AddListener([this] { OnClick_Toggle(); });
    }
    auto bind = [this](const platform::Ref<platform::Button>& button, void (CheatPanel::*action)()) {
        if (button) button->onClick.AddListener([this, action] { (this->*action)(); });
    };
    bind(_spawnCharacterButton, &CheatPanel::SpawnCharacter);
    bind(_randomSpawnCharacterButton, &CheatPanel::RandomSpawnCharacters);
    bind(_removeAllCharacterButton, &CheatPanel::RemoveAllCharacters);
    bind(_spawnMonsterButton, &CheatPanel::SpawnMonster);
    bind(_removeMonsterButton, &CheatPanel::RemoveAllMonsters);
    bind(_spawnWaveButton, &CheatPanel::SpawnWave);
    for (const auto& [button, rate] : {std::pair{_frame30Button, 30}, std::pair{_frame60Button, 60}, std::pair{_frame90Button, 90},
                                       std::pair{_frame120Button, 120}}) {
        // The listener captures the rate by value, so it does not depend on the loop's temporary
        // list.
        const int framesPerSecond = rate;
        if (button) button->onClick.AddListener([framesPerSecond] { SetFrameRate(framesPerSecond); });
    }
}

bool CheatPanel::IsOpen() const { return _tool && _tool->ActiveSelf(); }

// The active flag of `_tool` is the only record of whether the panel is open; the button is
// updated from it.
void CheatPanel::OnClick_Toggle() {
    if (!_tool) return;
    const bool open = !_tool->ActiveSelf();
    _tool->SetActive(open);
    if (_toolBt) _toolBt->SetEnable(open, true);
}

// A field that is not assigned reads as empty, which leads the callers to their default id, rank 0
// or level 1.
std::string CheatPanel::FieldText(const platform::Ref<platform::InputField>& field) { return field ? field->GetText() : std::string(); }

void CheatPanel::SpawnCharacter() {
    GSystem::SummonSystem* summon = SystemCache::Get<GSystem::SummonSystem>();
    if (summon == nullptr) return;
    std::string id = FieldText(_characterIdInputField);
    if (id.empty()) id = kDefaultCharacterId;
    platform::FireAndForget(summon->ReserveSpawn(id, TeamType::Gorix, SpawnPosType::Zero, SummonReasonType::Simulation,
                                                 ReadRank(FieldText(_characterRankInputField)),
                                                 ReadLevel(FieldText(_characterLevelInputField)), -1),
                            "cheat character spawn");
}

void CheatPanel::RandomSpawnCharacters() {
    GSystem::SummonSystem* summon = SystemCache::Get<GSystem::SummonSystem>();
    const std::vector<std::string> ids = PublicCharacterIds();
    if (summon == nullptr || ids.empty()) return;
    // Rank and level are read once, so the three spawns share them.
    const uint8_t rank = ReadRank(FieldText(_characterRankInputField));
    const int32_t level = ReadLevel(FieldText(_characterLevelInputField));
    for (SpawnPosType position : {SpawnPosType::Zero, SpawnPosType::OneQuarter, SpawnPosType::TwoQuarter}) {
        // Each position draws on its own, so the same character can come up more than once. The
        // check for an empty list above keeps this index valid.
        const std::string& id = ids[static_cast<size_t>(_random.Next(static_cast<int32_t>(ids.size())))];
        platform::FireAndForget(summon->ReserveSpawn(id, TeamType::Gorix, position, SummonReasonType::Simulation, rank, level, -1),
                                "cheat character spawn");
    }
}

void CheatPanel::RemoveAllCharacters() {
    auto* actors = SystemCache::Get<GSystem::ActorSystem>();
    auto* alive = SystemCache::Get<GSystem::AliveSystem>();
    auto* results = SystemCache::Get<GSystem::PlayResultSystem>();
    if (actors == nullptr || alive == nullptr) return;
    // A copy: a death changes the actor tables.
    std::vector<CharacterEntity*> characters;
    for (const auto& [serial, character] : actors->AllCharacters()) characters.push_back(character);
    for (CharacterEntity* character : characters) {
        // The id is copied before the death, so the result system's call below does not read the
        // entity afterwards.
        const std::string id = character->Id;
        alive->OnAliveDead(*character, nullptr, nullptr, FinishReasonType::Undefined);
        if (results != nullptr) results->OnRemoveCharacter(id);
    }
}

// The id is taken by value because the coroutine uses it again after the wait, when the caller's
// string may be gone. Being static, it does not touch the panel, which may be destroyed in the
// meantime.
platform::Task<void> CheatPanel::SpawnScaledMonster(std::string id) {
    GSystem::SummonSystem* summon = SystemCache::Get<GSystem::SummonSystem>();
    if (summon == nullptr) co_return;
    platform::Task<int32_t> spawn = summon->ReserveSpawn(id, TeamType::Monster, SpawnPosType::Zero, SummonReasonType::Simulation, 0, 0, -1);
    const int32_t serial = co_await spawn;
    // Looked up only after the wait, since the battle may have changed while the spawn was
    // pending.
    auto* actors = SystemCache::Get<GSystem::ActorSystem>();
    const MonsterData* record = BattleRecords::Monster(id);
    if (actors == nullptr || record == nullptr) co_return;
    // Both the table entry and the pointer in it are checked, as the serial may no longer name a
    // living monster.
    if (MonsterEntity* const* monster = actors->AllMonsters().Find(serial); monster != nullptr && *monster != nullptr) {
        (*monster)->SetScale(record->Scale);
    }
}

void CheatPanel::SpawnMonster() {
    std::string id = FieldText(_monsterIdInputField);
    if (id.empty()) id = kDefaultMonsterId;
    platform::FireAndForget(SpawnScaledMonster(std::move(id)), "cheat monster spawn");
}

void CheatPanel::RemoveAllMonsters() {
    auto* actors = SystemCache::Get<GSystem::ActorSystem>();
    auto* alive = SystemCache::Get<GSystem::AliveSystem>();
    if (actors == nullptr || alive == nullptr) return;
    // Normal monsters and bosses come from two tables; both are gathered in one list before the
    // first death, so no table is walked while deaths change it.
    std::vector<ActorEntity*> monsters;
    for (const auto& [serial, monster] : actors->AllNormalMonsters()) monsters.push_back(monster);
    for (const auto& [serial, boss] : actors->AllBossMonsters()) monsters.push_back(boss);
    for (ActorEntity* monster : monsters) alive->OnAliveDead(*monster, nullptr, nullptr, FinishReasonType::Undefined);
}

void CheatPanel::SpawnWave() {
    GSystem::WaveSystem* waves = SystemCache::Get<GSystem::WaveSystem>();
    if (waves == nullptr) return;
    // The wave is read from the monster id field, which SpawnMonster also uses.
    std::string text = FieldText(_monsterIdInputField);
    if (text.empty()) text = kDefaultWaveId;
    std::vector<std::string> ids;
    // A number typed as the wave counts in the order of this walk over the records.
    for (const auto& [id, record] : StaticInfo::Instance().Waves()) ids.push_back(id);
    // Text that matches neither an id nor a position leaves the current wave as it is.
    if (const std::optional<std::string> wave = ResolveWave(text, ids)) waves->SetData(*wave);
}

void CheatPanel::SetFrameRate(int framesPerSecond) { platform::GameLoop::Current().SetTargetFrameRate(framesPerSecond); }

}  // namespace QARVO::Play::View
