/*
 * Builds an actor's clips by joining one clip table, shared by the sheets, with the sprites of an
 * atlas. Loaded keeps the last read in function statics, and ClipsOf looks up the frames by name
 * for the sheet asked for.
 */
#include "battle/view/actor/actor_rigs.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/assets/content_root.h"
#include "platform/core/log.h"
#include "platform/render/atlas.h"

namespace QARVO::Play::Actor {
namespace {

struct ClipInfo {
    std::string Name;
    int FrameCount = 0;
    float FrameRate = 10;
    bool Loop = true;
};

struct Rigs {
    std::shared_ptr<platform::Atlas> Atlas;
    std::vector<ClipInfo> Clips;
};

Rigs Read() {
    Rigs rigs;
    const std::filesystem::path root = platform::ContentRoot();
    const std::filesystem::path manifest = root / "atlas" / "ActorRigAtlas.spriteatlas";
    // Content without rigs is not an error here: nothing is logged and ClipsOf gives no clips.
    if (!std::filesystem::exists(manifest)) return rigs;
    rigs.Atlas = platform::Atlas::Load(manifest);
    std::ifstream file(root / "anim" / "ActorRigs.json");
    // With exceptions off, a missing or broken file gives a discarded value, which is not an
    // object and so ends in the error below.
    const nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
    if (!table.is_object() || !table.contains("Clips") || !table["Clips"].is_object()) {
        platform::Log::Error("anim/ActorRigs.json: no clip table; actors stand still");
        return rigs;
    }
    for (const auto& [name, clip] : table["Clips"].items()) {
        if (!clip.is_object()) continue;
        rigs.Clips.push_back({name, clip.value("FrameCount", 0), clip.value("FrameRate", 10.0f), clip.value("Loop", true)});
    }
    return rigs;
}

// Read again when the content root changes (tests switch roots).
const Rigs& Loaded() {
    static std::filesystem::path root;
    static Rigs rigs;
    if (root.empty() || root != platform::ContentRoot()) {
        root = platform::ContentRoot();
        rigs = Read();
    }
    return rigs;
}

}  // namespace

std::vector<SpriteClip> ActorRigs::ClipsOf(const std::string& sheet) {
    const Rigs& rigs = Loaded();
    std::vector<SpriteClip> clips;
    if (!rigs.Atlas) return clips;
    for (const ClipInfo& info : rigs.Clips) {
        SpriteClip clip{info.Name, {}, info.FrameRate, info.Loop};
        // Frames must be numbered from 0 without gaps: with FrameCount 4 and frames 0, 1 and 3
        // present, the clip gets two frames, since the search stops at 2.
        for (int frame = 0; frame < info.FrameCount; ++frame) {
            auto sprite = rigs.Atlas->Find(sheet + "/" + info.Name + "_" + std::to_string(frame));
            if (!sprite) break;
            clip.Frames.push_back(std::move(sprite));
        }
        if (!clip.Frames.empty()) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace QARVO::Play::Actor
