// Resident size of the game after the first and after the last of ten battles played in one process,
// through the game as `qarvo` composes it: the entry, lobby and battle scenes over the shipped content,
// a fresh embedded store, and the UI over an offscreen target, drawn as the window draws it (every
// few frames, to keep the run short). Each battle starts from the lobby as the debug stage start does,
// plays with the player's automatic skills and double speed on, picks the first option card a stage
// offers, and goes back through the result popup's lobby button. What a battle leaves behind shows as growth from the first figure to the last.
//
// Each battle's line also tells the heap's bytes in use apart from what the allocator keeps free, the
// resident anonymous memory from mapped files, and counts the cached textures, the glyph pages, the
// live components, the live C++ allocations and SQLite's memory; the components whose count differs
// between the first battle and the last are listed at the end.
//
// QARVO_BENCH_STAGE plays other stages in turn, QARVO_BENCH_DRAW_EVERY draws every N frames (1: all), and
// QARVO_BENCH_WINDOW=1 plays in a real window (a display is needed) with the sound device open,
// drawing every frame that changed, as `qarvo` does.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/abstract_scene_context.h"
#include "app/entry/entry_bootstrap.h"
#include "app/entry/starter.h"
#include "app/game_manager.h"
#include "app/services/service_manager.h"
#include "assembly/game_composition.h"
#include "battle/core/scene/game_play_data.h"
#include "battle/view/hud/ui_play_main_panel.h"
#include "battle/view/panels/skill_option_panel.h"
#include "battle/view/panels/skill_option_select_slot.h"
#include "battle/view/result/game_result_popup.h"
#include "bench/support/shipped_lobby.h"
#include "cloud/commit_pipeline.h"
#include "cloud/store_provisioning.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "foundation/type_name.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/shell/loading/loading_page.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/main_thread.h"
#include "platform/audio/audio_device.h"
#include "platform/core/application_version.h"
#include "platform/docdb/document_store_factory.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/render_target.h"
#include "platform/render/world_view.h"
#include "platform/render/world_view_camera.h"
#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"
#include "platform/settings/installed_settings.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_system.h"
#include "player/my_info/my_info.h"
#include "ui/popup/base_popup.h"

// Every C++ allocation of the process is counted while it lives, so a battle that leaves objects behind
// shows as more live allocations after the last battle than after the first, whatever the allocator
// does with the pages. The sanitizer builds keep their own operator new.
#if !defined(__SANITIZE_ADDRESS__)
namespace {
std::atomic<int64_t> liveAllocations{0};
std::atomic<int64_t> liveBytes{0};

void* CountedAllocation(std::size_t size, std::size_t alignment) noexcept {
    void* memory = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        memory = std::malloc(size ? size : 1);
    } else if (posix_memalign(&memory, alignment, size ? size : 1) != 0) {
        memory = nullptr;
    }
    if (memory) {
        liveAllocations.fetch_add(1, std::memory_order_relaxed);
        liveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    }
    return memory;
}

void* CountedOrThrow(std::size_t size, std::size_t alignment) {
    void* memory = CountedAllocation(size, alignment);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void CountedRelease(void* memory) noexcept {
    if (!memory) return;
    liveAllocations.fetch_sub(1, std::memory_order_relaxed);
    liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    std::free(memory);
}

int64_t LiveAllocations() { return liveAllocations.load(std::memory_order_relaxed); }
int64_t LiveBytes() { return liveBytes.load(std::memory_order_relaxed); }
}  // namespace

void* operator new(std::size_t size) { return CountedOrThrow(size, 0); }
void* operator new[](std::size_t size) { return CountedOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) { return CountedOrThrow(size, static_cast<std::size_t>(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return CountedOrThrow(size, static_cast<std::size_t>(alignment)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return CountedAllocation(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return CountedAllocation(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept { CountedRelease(memory); }
void operator delete[](void* memory) noexcept { CountedRelease(memory); }
void operator delete(void* memory, std::size_t) noexcept { CountedRelease(memory); }
void operator delete[](void* memory, std::size_t) noexcept { CountedRelease(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { CountedRelease(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { CountedRelease(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { CountedRelease(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { CountedRelease(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { CountedRelease(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { CountedRelease(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { CountedRelease(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { CountedRelease(memory); }
#else
namespace {
int64_t LiveAllocations() { return -1; }
int64_t LiveBytes() { return -1; }
}  // namespace
#endif

namespace {

using QARVO::Play::View::InGameResult::GameResultPopup;

constexpr double kFrameSeconds = 1.0 / 60;
// Generous: on a crowded machine a battle can take many minutes of real time.
constexpr std::chrono::seconds kStepLimit{1800};

// Ten, or QARVO_BENCH_BATTLES (the suite's smoke run plays two).
int BattleCount() {
    const char* text = std::getenv("QARVO_BENCH_BATTLES");
    const int count = text ? std::atoi(text) : 0;
    return count >= 1 ? count : 10;
}

// Chapter_1, or the stages of QARVO_BENCH_STAGE ("Chapter_1,Chapter2_1"), played in turn.
std::vector<std::string> Stages() {
    const char* text = std::getenv("QARVO_BENCH_STAGE");
    std::vector<std::string> stages;
    std::istringstream list(text ? text : "");
    for (std::string stage; std::getline(list, stage, ',');) {
        if (!stage.empty()) stages.push_back(stage);
    }
    if (stages.empty()) stages.push_back("Chapter_1");
    return stages;
}

int FramesPerDraw() {
    const char* text = std::getenv("QARVO_BENCH_DRAW_EVERY");
    const int count = text ? std::atoi(text) : 0;
    return count >= 1 ? count : 10;
}

bool InWindow() {
    const char* text = std::getenv("QARVO_BENCH_WINDOW");
    return text && std::string(text) == "1";
}

constexpr double kMegabyte = 1024.0 * 1024.0;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long resident = 0;
    statm >> total >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One field of /proc/self/smaps_rollup, in MB.
double RollupMegabytes(const std::string& field) {
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        if (line.rfind(field + ":", 0) != 0) continue;
        std::istringstream value(line.substr(field.size() + 1));
        double kilobytes = 0;
        value >> kilobytes;
        return kilobytes / 1024.0;
    }
    return 0;
}

// Live components by their type's name.
std::map<std::string, int> ComponentsByKind() {
    std::map<std::string, int> kinds;
    for (platform::Component* component : platform::GameLoop::Current().GetSceneManager().FindAll<platform::Component>()) {
        ++kinds[QARVO::TypeName(typeid(*component))];
    }
    return kinds;
}

struct Memory {
    double resident = 0;
    // Resident once the allocator has returned what it holds free.
    double trimmed = 0;
    double heapInUse = 0;
    double heapHeldFree = 0;
    double anonymous = 0;
    double files = 0;
    size_t textures = 0;
    size_t stretchedCopies = 0;
    size_t glyphAtlases = 0;
    size_t glyphPages = 0;
    int components = 0;
    // -1 where they are not counted (sanitizer builds).
    int64_t liveAllocations = 0;
    double liveCppMegabytes = 0;
    // What SQLite holds: its page caches and statements.
    double sqlite = 0;
};

// Trims the heap: what the allocator keeps of freed memory is told apart from memory still in use.
Memory Measure(const platform::RenderTarget& target) {
    Memory memory;
    memory.resident = ResidentMegabytes();
    malloc_trim(0);
    memory.trimmed = ResidentMegabytes();
    const struct mallinfo2 heap = mallinfo2();
    memory.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
    memory.heapHeldFree = static_cast<double>(heap.fordblks) / kMegabyte;
    memory.anonymous = RollupMegabytes("Anonymous");
    memory.files = RollupMegabytes("Rss") - memory.anonymous;
    memory.textures = target.CachedTextureCount();
    memory.stretchedCopies = target.StretchedCopyCount();
    memory.glyphAtlases = platform::GlyphAtlas::AtlasCount();
    memory.glyphPages = platform::GlyphAtlas::TotalPageCount();
    memory.liveAllocations = LiveAllocations();
    memory.liveCppMegabytes = static_cast<double>(LiveBytes()) / kMegabyte;
    memory.sqlite = static_cast<double>(sqlite3_memory_used()) / kMegabyte;
    memory.components = static_cast<int>(platform::GameLoop::Current().GetSceneManager().FindAll<platform::Component>().size());
    return memory;
}

std::string Describe(const Memory& memory) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "resident %.1f MB, %.1f MB once the allocator returns what is free; heap in use %.1f MB, held free %.1f MB; "
                  "anonymous %.1f MB, files %.1f MB; %zu textures, %zu stretched copies, %zu glyph atlases with %zu pages, %d components, %lld live C++ allocations (%.1f MB); SQLite %.1f MB",
                  memory.resident, memory.trimmed, memory.heapInUse, memory.heapHeldFree, memory.anonymous, memory.files,
                  memory.textures, memory.stretchedCopies, memory.glyphAtlases, memory.glyphPages, memory.components,
                  static_cast<long long>(memory.liveAllocations), memory.liveCppMegabytes, memory.sqlite);
    return text;
}

GameResultPopup* ResultPopupWithButtons() {
    GameResultPopup* popup = platform::GameLoop::Current().GetSceneManager().FindFirst<GameResultPopup>();
    if (!popup || popup->IsPlaying() || !popup->ButtonGroup() || popup->ButtonGroup()->Alpha() < 1) return nullptr;
    return popup;
}

// A stage that offers option cards waits for the player's pick; the first card that can be picked is
// tapped, as a player would.
void PickOfferedOption() {
    using QARVO::Play::View::SkillOptionSelectSlot;
    using QARVO::Play::View::Manager::SkillOptionPanel;
    const auto* panel = platform::GameLoop::Current().GetSceneManager().FindFirst<SkillOptionPanel>();
    if (!panel || !panel->IsShowing()) return;
    for (int index = 0; index < SkillOptionPanel::ITEM_COUNT; ++index) {
        SkillOptionSelectSlot* slot = panel->Slot(index);
        if (slot && slot->SelectedOption() && slot->IsSelectable()) {
            slot->OnClick_Select();
            return;
        }
    }
}

// The store the game makes ready on first use, and its write road.
bool OpenStore() {
    const platform::GameSettings settings = platform::InstalledGameSettings();
    auto client = std::make_shared<platform::DocDbClient>(platform::OpenDocumentStore(settings));
    QARVO::Model::DB::ServerVersion version;
    version.Version = std::string(platform::ApplicationVersion());
    auto provision = QARVO::Server::ProvisionStore(client, ServerType::Dev, version);
    if (!platform::MainThread::DrainUntil([&] { return provision.IsCompleted(); }, std::chrono::seconds(60))) return false;
    provision.Result();
    EntryPoint::EntryBootstrap::Pipeline = std::make_shared<QARVO::Server::CommitPipeline>(
        std::shared_ptr<platform::DocumentStore>(platform::OpenDocumentStore(settings)));
    return true;
}

class Game {
public:
    Game() : framesPerDraw_(InWindow() ? 1 : FramesPerDraw()) {
        if (InWindow()) {
            if (loop_.OpenWindow()) target_ = platform::RenderTarget::ForWindow(*loop_.GetWindow());
            if (target_) {
                platform::AudioDevice::Open();
                target_->SetSkipUnchangedFrames(true);
            }
        } else {
            target_ = platform::RenderTarget::CreateOffscreen();
        }
        if (target_) ui_ = std::make_unique<platform::UiSystem>(loop_, *target_);
        if (InWindow() && ui_) {
            loop_.SetChangesOnlyDrawCallback([this] {
                Draw();
                return target_->EndFrame();
            });
        }
        platform::SceneManager& scenes = loop_.GetSceneManager();
        QARVO::Assembly::ComposeGame(scenes, ServerType::Dev);
        scenes.LoadScene(EntryPoint::kEntrySceneName);
    }

    ~Game() {
        if (InWindow()) platform::AudioDevice::Close();
    }

    bool Ready() const { return ui_ != nullptr; }
    const platform::RenderTarget& Target() const { return *target_; }

    // Frames until the condition holds, for at most the step limit of real time.
    template <class Condition>
    bool RunUntil(Condition done) {
        const auto limit = std::chrono::steady_clock::now() + kStepLimit;
        while (!done() && std::chrono::steady_clock::now() < limit) {
            loop_.RunFrames(1, kFrameSeconds);
            if (!InWindow() && ++frames_ % framesPerDraw_ == 0) Draw();
        }
        return done();
    }

    // One battle from the lobby back to the lobby; false naming the step that did not come.
    bool PlayBattle(const std::string& stage, uint32_t seed, std::string& failure) {
        MyInfo::SetSelectedMapId(stage);
        QARVO::Play::GamePlayData data;
        data.GameMode = ::GameModeType::Play;
        data.MapDetailId = stage;
        data.RandomSeed = seed;
        GameManager& manager = GameManager::Instance();
        manager.StartRoutine(manager.LoadInGameSceneContext(std::move(data), false));
        const bool ended = RunUntil([] {
            PickOfferedOption();
            return ResultPopupWithButtons() != nullptr;
        });
        if (!ended) return (failure = "no result popup with its buttons"), false;
        ResultPopupWithButtons()->OnClickLobby();
        if (!RunUntil(bench_support::InLobbyClosingPopups)) return (failure = "not back in the lobby"), false;
        return true;
    }

private:
    void Draw() {
        target_->BeginFrame();
        if (InWindow()) {
            const SDL_Color clear = loop_.GetWindow()->ClearColor();
            target_->Clear(platform::Color::FromBytes(clear.r, clear.g, clear.b, clear.a));
        }
        platform::DrawWorld(*target_, loop_.GetSceneManager(), platform::FindWorldCamera(loop_.GetSceneManager()));
        ui_->DrawCanvases();
    }

    platform::GameLoop loop_;
    std::unique_ptr<platform::RenderTarget> target_;
    std::unique_ptr<platform::UiSystem> ui_;
    int framesPerDraw_;
    int64_t frames_ = 0;
};

void TenBattlesInOneProcess(benchmark::State& state) {
    bench_support::UseScratchProfileFolder();
    platform::MainThread::BindToCurrentThread();
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    // A new account's tutorials would lead the first battle; the player here has seen them.
    QARVO::Lobby::TutorialManager::ForceDone = true;
    PlayerPrefsManager::Set<bool>(PlayerPrefsKey::User::AutoPlaySkill, true);
    PlayerPrefsManager::Set<float>(PlayerPrefsKey::User::AutoTimeScale, 2.0f);
    if (!OpenStore()) {
        state.SkipWithError("the embedded store cannot be made ready");
        return;
    }
    for (auto _ : state) {
        Game game;
        if (!game.Ready()) {
            state.SkipWithError("no offscreen target");
            return;
        }
        if (!game.RunUntil(bench_support::InLobbyClosingPopups)) {
            state.SkipWithError("the lobby was not entered");
            return;
        }
        std::fprintf(stderr, "in the lobby: %s\n", Describe(Measure(game.Target())).c_str());
        const int battles = BattleCount();
        const std::vector<std::string> stages = Stages();
        Memory first;
        Memory last;
        std::map<std::string, int> firstKinds;
        for (int battle = 1; battle <= battles; ++battle) {
            const std::string& stage = stages[static_cast<size_t>(battle - 1) % stages.size()];
            std::string failure;
            if (!game.PlayBattle(stage, static_cast<uint32_t>(battle), failure)) {
                state.SkipWithError(("battle " + std::to_string(battle) + ": " + failure).c_str());
                return;
            }
            last = Measure(game.Target());
            const std::map<std::string, int> kinds = ComponentsByKind();
            if (battle == 1) {
                first = last;
                firstKinds = kinds;
            }
            std::fprintf(stderr, "after battle %d (%s): %s\n", battle, stage.c_str(), Describe(last).c_str());
            if (battle == battles && battle > 1) {
                std::map<std::string, int> changed;
                for (const auto& [kind, count] : kinds) changed[kind] += count;
                for (const auto& [kind, count] : firstKinds) changed[kind] -= count;
                for (const auto& [kind, difference] : changed) {
                    if (difference != 0) std::fprintf(stderr, "  components %+d since battle 1: %s\n", difference, kind.c_str());
                }
            }
        }
        state.counters["resident_after_first_MB"] = first.resident;
        state.counters["resident_after_last_MB"] = last.resident;
        state.counters["battles"] = battles;
        state.counters["growth_MB"] = last.resident - first.resident;
        state.counters["trimmed_after_first_MB"] = first.trimmed;
        state.counters["trimmed_after_last_MB"] = last.trimmed;
        state.counters["trimmed_growth_MB"] = last.trimmed - first.trimmed;
        state.counters["heap_in_use_growth_MB"] = last.heapInUse - first.heapInUse;
        state.counters["components_growth"] = last.components - first.components;
        state.counters["live_cpp_MB_growth"] = last.liveCppMegabytes - first.liveCppMegabytes;
        state.counters["sqlite_MB_growth"] = last.sqlite - first.sqlite;
        state.counters["live_allocations_growth"] = static_cast<double>(last.liveAllocations - first.liveAllocations);
    }
}

BENCHMARK(TenBattlesInOneProcess)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
