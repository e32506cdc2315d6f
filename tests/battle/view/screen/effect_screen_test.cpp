/*
 * Tests effects from their records to the screen. One test attaches two effects to a moving
 * monster through the effect manager, runs the game loop and compares the drawn world with a
 * stored picture. The other reads the shipped effect data and loads each key's template straight
 * from the content source, without the manager, collecting those that do not build. Both run on a
 * fixture that starts play time and prepares the shared manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/effect/effect_component_types.h"
#include "battle/view/manager/effect_manager.h"
#include "battle/view/manager/effect_template_source.h"
#include "data/battle_records/effects/effect_data.h"
#include "platform/assets/content_root.h"
#include "platform/core/log.h"
#include "platform/render/bitmap.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_view.h"
#include "platform/scene/game_loop.h"
#include "support/golden_image.h"

namespace {

using QARVO::Asset::LabelType;
using QARVO::Play::Effect::Controller::AudioEffectController;
using QARVO::Play::Effect::Controller::VisualEffectController;
using QARVO::Play::Manager::ContentEffectTemplateSource;
using QARVO::Play::Manager::EffectManager;

// A round green creature with an outline and two eyes, drawn for the test: something for the effects
// to play over.
std::shared_ptr<const platform::SpriteFrame> Creature() {
    const int size = 96;
    auto bitmap = platform::Bitmap::Create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres, so the figure is symmetric: columns 47 and 48 lie at
            // -0.5 and 0.5.
            const float dx = x + 0.5F - size / 2.0F;
            const float dy = y + 0.5F - size / 2.0F;
            // Stretching dy flattens the circle: a radius of 44 reaches 44 pixels sideways but
            // about 38 up and down.
            const float d = std::hypot(dx, dy * 1.15F);
            platform::Color colour = platform::Color::Clear();
            // The checks run from the outside in and later ones paint over earlier ones, which
            // leaves the dark colour as a ring between 40 and 44.
            if (d < 44) colour = platform::Color::FromBytes(40, 70, 40);
            // The green falls with each row. The body covers rows 13 to 82, giving 177 down to
            // 108, so the cast to a byte loses nothing.
            if (d < 40) colour = platform::Color::FromBytes(96, static_cast<uint8_t>(190 - y), 110);
            for (float eye : {-14.0F, 14.0F}) {
                // The white has radius 7 and the pupil radius 3, its centre two rows off the
                // white's; the pupil has to come second or the white would cover it.
                if (std::hypot(dx - eye, dy + 8) < 7) colour = platform::Color::White();
                if (std::hypot(dx - eye, dy + 6) < 3) colour = platform::Color::FromBytes(20, 20, 30);
            }
            bitmap->SetPixel(x, y, colour);
        }
    }
    return platform::SpriteFrame::WholeBitmap("creature", bitmap);
}

// An empty audio key makes a record with a visual part alone, as the aura below uses.
EffectData Record(const std::string& id, const std::string& visual, const std::string& audio) {
    EffectData record;
    record.Id = id;
    record.FXKey = EffectData::EffectKey(visual, audio);
    return record;
}

class EffectScreenTest : public ::testing::Test {
protected:
    EffectScreenTest() {
        PlayTimeInfo::Play();
        EffectManager::Instance().Prepare();
    }

    // As a member, the loop already exists when the constructor's body prepares the manager.
    platform::GameLoop loop;
};

TEST_F(EffectScreenTest, AnEffectPlaysOverAMonsterAndFollowsIt) {
    platform::SceneObject& monster = platform::SceneObject::Create("Monster");
    monster.GetTransform().SetPosition({0.4F, -0.2F, 0});
    auto& body = monster.AddComponent<platform::SpriteRenderer>();
    body.SetSprite(Creature());
    const EffectData hit = Record("MN_Hit", "fx_ar_ember_blast_hit", "sfx_mn_attack");
    const EffectData aura = Record("BF_Slow", "fx_bf_slow", "");
    auto hitPlay = EffectManager::Instance().Attach(nullptr, &monster, monster.GetTransform().Position(), &hit, 1.0F, nullptr);
    auto auraPlay = EffectManager::Instance().Attach(nullptr, &monster, monster.GetTransform().Position(), &aura, 1.0F, nullptr);
    // No frame has run yet, so both attachments must complete at once. Their results are handles,
    // and zero would mean that none was given.
    ASSERT_TRUE(hitPlay.IsCompleted() && auraPlay.IsCompleted());
    ASSERT_NE(hitPlay.Result(), 0);
    ASSERT_NE(EffectManager::Instance().GetController<AudioEffectController>(hitPlay.Result()), nullptr) << "the sound plays too";
    // Six frames of a sixtieth are a tenth of a second; the same again after the move puts the
    // picture at 0.2 seconds.
    loop.RunFrames(6, 1.0 / 60);
    monster.GetTransform().SetPosition({0, 0, 0});
    loop.RunFrames(6, 1.0 / 60);
    // The monster started at x 0.4, so an aura that stayed where it was attached would fail here.
    EXPECT_EQ(EffectManager::Instance().AnchorOf(auraPlay.Result())->GetTransform().Position().x, 0) << "the aura follows";

    auto target = platform::RenderTarget::CreateOffscreen({360, 360});
    ASSERT_NE(target, nullptr);
    target->BeginFrame();
    target->Clear(platform::Color::FromBytes(30, 34, 46));
    platform::DrawWorld(*target, loop.GetSceneManager(), {{0, 0}, 160});
    test_support::GoldenImage::Expect(*target, std::filesystem::path(QARVO_TEST_DIR) / "golden" / "effect_over_monster.png");
}

// Every shipped effect record's templates exist, build with their controller and have pieces.
TEST_F(EffectScreenTest, EveryShippedEffectKeyHasATemplateThatBuilds) {
    const auto text = [] {
        std::ifstream in(platform::ContentRoot() / "data" / "EffectInfo.asset");
        return nlohmann::json::parse(in);
    }();
    ContentEffectTemplateSource source;
    // Must exist before the first load, so that errors logged while loading land in its entries.
    platform::ScopedLogCapture log;
    std::vector<std::string> faults;
    // Collects failures as label and key instead of stopping, so one run names every template that
    // does not build.
    auto check = [&](LabelType label, const std::string& key) {
        auto loaded = source.Load(label, key);
        const auto effectTemplate = loaded.Result();
        platform::SceneObject* made = effectTemplate ? effectTemplate->Instantiate(nullptr) : nullptr;
        // The label decides which controller the built object must carry: a visual one for effect,
        // an audio one otherwise.
        const bool built = made && (label == LabelType::effect ? made->GetComponent<VisualEffectController>() != nullptr
                                                               : made->GetComponent<AudioEffectController>() != nullptr);
        if (!built) faults.push_back(std::string(platform::EnumName(label)) + "/" + key);
        if (made) platform::Destroy(made);
    };
    for (const auto& record : text.at("Datas")) {
        const auto& keys = record.at("FXKey");
        // A record may leave either key empty; that half is then skipped, not counted as a fault.
        if (!keys.at("Visual").get<std::string>().empty()) check(LabelType::effect, keys.at("Visual").get<std::string>());
        if (!keys.at("Audio").get<std::string>().empty()) check(LabelType::audio, keys.at("Audio").get<std::string>());
    }
    // Checked by name, in addition to the keys found in the records.
    check(LabelType::audio, "Bgm_Lobby");
    EXPECT_EQ(faults, std::vector<std::string>{});
    // A template can build and still log an error, so logged errors fail the test too; other
    // levels pass.
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.message;
    }
}

}  // namespace
