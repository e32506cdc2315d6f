/*
 * Sets up the effect manager for tests with generated templates and sounds. EffectTest writes
 * small wave files, sets play time running and gives the manager an in-memory template source
 * before preparing it. Tests add trees built by VisualTemplate or AudioTemplate to that source,
 * wrap their keys with Record and start them with Play, which yields the serial. Frames then
 * drives the game loop the fixture owns.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/manager/effect_manager.h"
#include "data/battle_records/effects/effect_data.h"
#include "platform/scene/game_loop.h"
#include "support/test_settings.h"

namespace effect_test {

using QARVO::Play::Manager::EffectManager;
using QARVO::Play::Manager::IEffectTemplateSource;

// Effect and sound templates held in memory, by label and key; every load is counted.
class MemoryTemplateSource : public IEffectTemplateSource {
public:
    // The tree is kept as text and parsed again on each load; adding the same label and key again
    // replaces it.
    void Add(QARVO::Asset::LabelType label, const std::string& key, const nlohmann::json& tree) {
        texts_[{label, key}] = tree.dump();
    }
    int Loads(QARVO::Asset::LabelType label, const std::string& key) const {
        auto found = loads_.find({label, key});
        return found == loads_.end() ? 0 : found->second;
    }
    platform::Task<std::shared_ptr<const platform::UiTemplate>> Load(QARVO::Asset::LabelType label, std::string key) override {
        // Counted before the lookup, so loads of unknown keys count too. Those give a finished
        // task holding null.
        ++loads_[{label, key}];
        auto found = texts_.find({label, key});
        std::shared_ptr<const platform::UiTemplate> parsed =
            found == texts_.end() ? nullptr : platform::UiTemplate::Parse(key, found->second);
        return platform::Task<std::shared_ptr<const platform::UiTemplate>>::FromResult(std::move(parsed));
    }

private:
    std::map<std::pair<QARVO::Asset::LabelType, std::string>, std::string> texts_;
    std::map<std::pair<QARVO::Asset::LabelType, std::string>, int> loads_;
};

// A visual template: the controller's fields and one particle piece per start time.
inline nlohmann::json VisualTemplate(const std::string& key, nlohmann::json controller, const std::vector<float>& startTimes) {
    nlohmann::json mutations = nlohmann::json::array();
    nlohmann::json pieces = nlohmann::json::array();
    for (size_t i = 0; i < startTimes.size(); ++i) {
        const std::string name = "Piece" + std::to_string(i);
        mutations.push_back({{"EffectTemplate", "Pieces/" + name}, {"StartTime", startTimes[i]}});
        pieces.push_back({{"name", name}, {"components", {{{"type", "ParticleEmitter"}, {"burst", 3}, {"lifetime", 10}}}}});
    }
    // An empty {} from a test arrives as JSON null, and this first assignment turns it into an
    // object.
    controller["type"] = "VisualEffectController";
    // A list supplied by the test wins; startTimes then decides only which pieces exist.
    if (!controller.contains("_effectMutationList")) controller["_effectMutationList"] = mutations;
    // The pieces sit under an inactive Pieces object, and the mutations reach them by paths such
    // as Pieces/Piece0.
    return {{"name", key},
            {"components", {controller}},
            {"children", {{{"name", "Pieces"}, {"active", false}, {"children", pieces}}}}};
}

// A sound template: one piece per mutation.
inline nlohmann::json AudioTemplate(const std::string& key, nlohmann::json controller, nlohmann::json mutations) {
    controller["type"] = "AudioEffectController";
    controller["_audioMutations"] = std::move(mutations);
    return {{"name", key}, {"components", {controller}}};
}

// A silent mono 16-bit WAVE file of whole seconds.
inline std::string WaveBytes(uint32_t seconds) {
    const uint32_t rate = 8000;
    const uint32_t bytes = rate * 2 * seconds;
    std::string out;
    // Appends the low bytes of value, lowest first: 8000 in 4 bytes becomes 40 1F 00 00.
    auto le = [&](uint32_t value, int width) {
        for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the samples:
    // 16036 for one second of 16000 bytes.
    le(36 + bytes, 4);
    out += "WAVEfmt ";
    // The format block: its length, the PCM tag, one channel, samples per second, bytes per
    // second, bytes per sample and bits per sample. Naming std::pair once lets the compiler deduce
    // the type of the list.
    for (auto [value, width] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {rate, 4}, {rate * 2, 4}, {2u, 2}, {16u, 2}}) le(value, width);
    out += "data";
    le(bytes, 4);
    out.append(bytes, '\0');
    return out;
}

// The clips the sound templates name: audio/clips/OneSecond.wav and audio/clips/ThreeSeconds.wav, in a
// content folder of the test program's own.
inline void PrepareClips() {
    // A static initialiser runs once per process, so later fixtures reuse the same folder.
    static const bool prepared = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "qarvo-effect-clips-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs a mutable buffer.
        const std::filesystem::path root = ::mkdtemp(folder.data());
        std::filesystem::create_directories(root / "audio" / "clips");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the content root is installed.
        std::ofstream(root / "audio" / "clips" / "OneSecond.wav", std::ios::binary) << WaveBytes(1);
        std::ofstream(root / "audio" / "clips" / "ThreeSeconds.wav", std::ios::binary) << WaveBytes(3);
        test_support::InstallContentRoot(root);
        return true;
    }();
    static_cast<void>(prepared);
}

// A game loop with the effect manager prepared over in-memory templates, on a running play time.
class EffectTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    EffectTest() {
        PrepareClips();
        PlayTimeInfo::Play();
        PlayTimeInfo::TimeScale = 1;
        Effects().SetTemplateSource(source);
        Effects().Prepare();
    }
    // Play time is static and outlasts the fixture; a test that stopped it would otherwise leave
    // it stopped.
    ~EffectTest() override { PlayTimeInfo::Play(); }

    static EffectManager& Effects() { return EffectManager::Instance(); }

    static EffectData Record(const std::string& id, const std::string& visual, const std::string& audio) {
        EffectData record;
        record.Id = id;
        record.FXKey = EffectData::EffectKey(visual, audio);
        return record;
    }

    // Attach with loads that complete at once.
    int32_t Play(const EffectData* record, platform::SceneObject* owner = nullptr, platform::Vector3 position = {},
                 QARVO::Play::AngleDelegate angle = nullptr, QARVO::Play::Entities::ICommonEntity* entity = nullptr) {
        // A result of 0 stands for no play, whether the record was refused, its load failed or the
        // task did not finish.
        auto task = Effects().Attach(entity, owner, position, record, EffectManager::DEFAULT_SCALE, std::move(angle));
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : 0;
    }

    void Frames(int count, double delta = kFrame) { loop.RunFrames(count, delta); }

    platform::GameLoop loop;
    std::shared_ptr<MemoryTemplateSource> source = std::make_shared<MemoryTemplateSource>();
};

}  // namespace effect_test
