/*
 * Runs the assembled game from start to lobby, and in several tests on into a battle, to check
 * that the hooks between its layers are connected. The fixture helpers start the game and wait for
 * the lobby or the battle screen; a test then acts through a hook, a key, a tap or an event and
 * looks at what the player would see or at the changed state. Much of the work spans frames, so
 * results are mostly awaited with RunUntilSoon and a condition. Battle tests must enter the lobby
 * first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/abstract_scene_context.h"
#include "app/game_manager.h"
#include "assembly/hook_census.h"
#include "battle/abilities/events/event_context.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/scene/game_play_data.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/addressable_stage_asset_loader.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/world/manual_system_group.h"
#include "battle/core/world/system_cache.h"
#include "battle/view/cutscene/in_game_message_panel.h"
#include "battle/view/hud/skill_element.h"
#include "battle/view/hud/ui_play_main_panel.h"
#include "battle/view/manager/effect_manager.h"
#include "battle/view/panels/ui_ingame_top_panel.h"
#include "data/battle_records/areas/area_info.h"
#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/maps/wave_data.h"
#include "data/static_data/map_detail_info.h"
#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "foundation/asset/asset_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/locale/code_locale_manager.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/ui_node.h"
#include "player/db/equipment.h"
#include "player/map_entry/map_helper.h"
#include "player/my_info/my_info.h"
#include "road_fixture.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/message_box/message_box.h"
#include "ui/popup/base_popup.h"
#include "ui/ui_neighbours.h"
#include "ui/widgets/qv_text.h"

namespace assembled_hooks_test {
namespace {

using road_test::RoadFixture;

namespace GSystem = QARVO::Play::GSystem;

constexpr const char* kFirstStage = "Chapter_1";
constexpr const char* kUnlicensedStage = "Chapter_3";
constexpr const char* kCombinablePart = "Eq_Parts_Weapon_Std";

// Joins names with commas for failure messages: "a" and "b" give "a, b", and an empty list gives
// an empty text.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Tolerates a missing manager or scene context, since it is polled while scenes are being
// exchanged and either may be absent.
bool InBattle() {
    GameManager* manager = GameManager::Existing();
    return manager && manager->CurrentSceneContext() && manager->CurrentSceneContext()->ContextType() == GameContextType::GamePlay;
}

bool BattleShown() {
    // The scene context alone is not enough: the loading page must be gone, the battle world must
    // exist and the main panel must be in the scene. Tests use the world's systems right after
    // this holds, so the check for a null group matters.
    return InBattle() && !RoadFixture::LoadingPageShown() && GSystem::SystemCache::Group() != nullptr &&
           platform::GameLoop::Current().GetSceneManager().FindFirst<QARVO::Play::View::GamePlayCharacter::UIPlayMainPanel>();
}

// Whether some QvText under `node` shows `text`.
bool ShowsText(const platform::SceneObject& node, const std::string& text) {
    // Compares the whole text, so a label that merely contains the wanted words does not match.
    // The node itself is looked at before its children, depth first, and the search ends at the
    // first match.
    if (const auto* label = node.GetComponent<QvText>(); label && label->GetText() == text) return true;
    for (const platform::SceneObject* child : node.Children()) {
        if (ShowsText(*child, text)) return true;
    }
    return false;
}

// The game as the program assembles it, entered up to its lobby with the tutorials counted as done.
class AssembledHooksTest : public RoadFixture {
protected:
    void EnterLobby() {
        Start();
        // Set after Start and before the wait, so that no tutorial stands in the way while the
        // lobby settles.
        QARVO::Lobby::TutorialManager::ForceDone = true;
        ASSERT_TRUE(SettleInLobby(std::chrono::seconds(180))) << "the lobby was not entered";
    }
    // Starts the stage as the lobby's play road does.
    static void StartStage(const std::string& stageId) {
        // The stage id goes to two places, the player's selected map and the play data. Both must
        // name the same stage.
        MyInfo::SetSelectedMapId(stageId);
        QARVO::Play::GamePlayData data;
        data.GameMode = ::GameModeType::Play;
        data.MapDetailId = stageId;
        // A fixed seed, so the battle's random choices start from the same point in each run.
        data.RandomSeed = 1;
        GameManager& manager = GameManager::Instance();
        // The loading is a routine that the manager carries on over later frames, so this returns
        // before the battle exists. Callers wait for the state they need: EnterBattle for the
        // screen, the back key test just for loading to begin.
        manager.StartRoutine(manager.LoadInGameSceneContext(std::move(data), false));
    }
    void EnterBattle(const std::string& stageId) {
        StartStage(stageId);
        ASSERT_TRUE(RunUntilSoon(BattleShown, std::chrono::seconds(120))) << "the battle screen was not shown";
    }
};

TEST_F(AssembledHooksTest, TheAssembledLobbyLeavesNoHookSlotEmpty) {
    EnterLobby();
    const std::vector<std::string> empty = QARVO::Assembly::EmptySlots();
    // The joined names tell which slots were left empty, which the bare result would not.
    EXPECT_TRUE(empty.empty()) << "empty hook slots: " << Joined(empty);
}

TEST_F(AssembledHooksTest, TheSceneHooksAnswerForTheLobbyAndTheBackKeyAsksToQuit) {
    EnterLobby();
    EXPECT_EQ(UI::UiNeighbours::ContextType(), GameContextType::Lobby);
    EXPECT_FALSE(UI::UiNeighbours::SceneLoading());

    // Popups the lobby opened by itself are closed first. Otherwise the back key could act on one
    // of them, and the last popup would not prove that the quit box opened.
    UI::BasePopup::CloseAllPopup();
    ASSERT_TRUE(RunUntilSoon([] { return UI::BasePopup::IsPopupAllClosed(); })) << "the lobby's popups did not close";
    driver_->PressBackKey();
    // The cast gives null both for no popup and for a popup of another class, so the wait ends
    // only with a message box on top.
    ASSERT_TRUE(RunUntilSoon([] { return dynamic_cast<UI::MessageBox*>(UI::BasePopup::LastPopup()) != nullptr; }))
        << "the back key in the lobby opened no quit box";
    auto* box = dynamic_cast<UI::MessageBox*>(UI::BasePopup::LastPopup());
    // Being a message box is not enough; its text must be the question about quitting.
    EXPECT_TRUE(ShowsText(box->Owner(), CodeLocaleManager::GetValue(CodeLocale::UI_ApplicationQuit_Message)));
    const platform::SceneObject* cancel = platform::FindNode(box->Owner(), "Panel/Buttons/Cancel");
    ASSERT_NE(cancel, nullptr);
    // Cancelling has to close the box and leave the game running, hence the check of the quit
    // request below.
    ASSERT_TRUE(Tap(*cancel));
    ASSERT_TRUE(RunUntilSoon([] { return UI::BasePopup::IsPopupAllClosed(); })) << "the quit box stayed open";
    EXPECT_FALSE(platform::GameLoop::Current().QuitRequested());

    // While the battle scene loads, the back key is not heard.
    StartStage(kFirstStage);
    // The key must be pressed during the load, so the test waits for the flag before pressing it.
    ASSERT_TRUE(RunUntilSoon([] { return AbstractSceneContext::IsLoading; })) << "the battle scene never loaded";
    EXPECT_TRUE(UI::UiNeighbours::SceneLoading());
    driver_->PressBackKey();
    // One frame lets the key press be handled; without it the check would pass merely because
    // nothing had run yet.
    driver_->AdvanceFrames(1);
    EXPECT_EQ(dynamic_cast<UI::MessageBox*>(UI::BasePopup::LastPopup()), nullptr) << "the back key was heard while a scene loaded";
}

TEST_F(AssembledHooksTest, HeldButtonsCountNoTimeWhilePlayTimeIsStopped) {
    EnterLobby();
    // The delta belongs to the latest frame, so a frame is run before it is read, here and again
    // after the stop.
    driver_->AdvanceFrames(1);
    EXPECT_GT(UI::UiNeighbours::PlayTimeDelta(), 0.0f);
    PlayTimeInfo::StopTime = true;
    driver_->AdvanceFrames(1);
    EXPECT_EQ(UI::UiNeighbours::PlayTimeDelta(), 0.0f);
    // The stop flag is static and would otherwise stay set after this test.
    PlayTimeInfo::StopTime = false;
}

TEST_F(AssembledHooksTest, AStageRefusalShowsItsToast) {
    EnterLobby();
    // The refusal has two parts: the returned false, and a toast that CanPlay sets off through a
    // hook. The toast shows up later, so it is awaited.
    EXPECT_FALSE(MapHelper::CanPlay(kUnlicensedStage));
    const std::string toast = CodeLocaleManager::GetValue(CodeLocale::Service_UI_Map_NoLicense);
    ASSERT_TRUE(RunUntilSoon([&toast] {
        const auto* panel = QARVO::Lobby::Common::SystemMessagePanel::Instance();
        // The panel may not exist yet on early polls, and its text counts only while it is
        // showing.
        return panel && panel->IsShowing() && ShowsText(panel->Owner(), toast);
    })) << "no toast \"" << toast << "\"";
}

TEST_F(AssembledHooksTest, CombineAllCombinesTheUnwornPartsThroughTheEquipmentService) {
    EnterLobby();
    const size_t before = MyInfo::Equipments().Size();
    // Adds three parts with the same id and grade under serials of their own. The map key and the
    // part's Serial must agree, as both name the same item.
    for (int64_t serial = 900001; serial <= 900003; ++serial) {
        auto part = std::make_shared<QARVO::Model::DB::Equipment>(kCombinablePart, 1, static_cast<uint8_t>(Grade::Common));
        part->Serial = serial;
        MyInfo::Equipments().Set(serial, part);
    }
    UI::UiNeighbours::CombineAll(true, false);
    ASSERT_TRUE(RunUntilSoon([] {
        for (const auto& [serial, part] : MyInfo::Equipments()) {
            // A part of the next grade is the sign that the combining is done.
            if (part && part->Grade() == ItemTypeHelper::Next(Grade::Common)) return true;
        }
        return false;
    })) << "the three parts were not combined";
    // Three parts were added and combined into one, so the count goes from before + 3 down to
    // before + 1.
    EXPECT_EQ(MyInfo::Equipments().Size(), before + 1);
}

TEST_F(AssembledHooksTest, ABattleOfTheAssembledGameLeavesNoWorldSlotEmptyAndPreloadsItsMap) {
    EnterLobby();
    EnterBattle(kFirstStage);
    // The same check as in the lobby, repeated here because the battle world has slots of its own
    // that can be filled only once it exists.
    const std::vector<std::string> empty = QARVO::Assembly::EmptySlots();
    EXPECT_TRUE(empty.empty()) << "empty hook slots in battle: " << Joined(empty);

    // Follows the stage to its wave record, which names the map and object layer. The expected
    // keys thus come from the game's data and need no change here when the stage gets another map.
    const auto* stage = (*StaticInfo::Instance().MapDetailInfo)[kFirstStage];
    ASSERT_NE(stage, nullptr);
    const ::WaveData* waves = BattleRecords::Wave(stage->WaveId);
    ASSERT_NE(waves, nullptr);
    const auto& assets = QARVO::Asset::AssetManager::Service();
    ASSERT_NE(assets, nullptr);
    EXPECT_TRUE(assets->Maps.contains(waves->MapKey)) << "the stage loading did not preload " << waves->MapKey;
    // The object layer is stored under a folder prefix plus its key, so the bare MapObjectKey
    // would not be found.
    EXPECT_TRUE(assets->Maps.contains(std::string(GSystem::AddressableStageAssetLoader::kObjectLayerFolder) + waves->MapObjectKey))
        << "the stage loading did not preload the object layer " << waves->MapObjectKey;
}

TEST_F(AssembledHooksTest, TheBattleMapPlaysItsMusicThroughTheEffectManager) {
    EnterLobby();
    EnterBattle(kFirstStage);
    auto* effects = QARVO::Play::Manager::EffectManager::Existing();
    ASSERT_NE(effects, nullptr);
    // The serial is noted before the request, since the stage may already have started music of
    // its own. A changed serial shows that the effect manager took up the new request, without
    // listening to any sound.
    const int32_t before = effects->BgmSerial();
    GSystem::SystemCache::Group()->GetSystem<GSystem::MapSystem>().PlayBGM("Bgm_Boss");
    ASSERT_TRUE(RunUntilSoon([effects, before] { return effects->BgmSerial() != before; })) << "no music was started";
}

TEST_F(AssembledHooksTest, ATriggerMessageShowsOverItsMonster) {
    EnterLobby();
    EnterBattle(kFirstStage);
    GSystem::ManualSystemGroup& world = *GSystem::SystemCache::Group();
    auto& actors = world.GetSystem<GSystem::ActorSystem>();
    // The battle screen can be up before the first monster has arrived.
    ASSERT_TRUE(RunUntilSoon([&actors] { return actors.AllMonsters().Size() > 0; })) << "no monster came";
    MonsterEntity* monster = nullptr;
    for (const auto& [serial, live] : actors.AllMonsters()) {
        // Entries can be null, so they are skipped; of the live monsters the last one visited is
        // kept.
        if (live != nullptr) monster = live;
    }
    ASSERT_NE(monster, nullptr);
    QARVO::Play::EventAction::EventContext context;
    // The context ties the message to its speaker: the cache gives access to the battle's managers
    // and the entity is the monster seen through its event interface.
    context.Cache = &world.GetSystem<GSystem::ManagerCacheSystem>();
    context.Entity = dynamic_cast<QARVO::Play::Components::HasEventComponent*>(monster);
    ASSERT_NE(context.Entity, nullptr);
    auto param = std::make_shared<QARVO::EventDisp::OnShowTriggerMessageParam>();
    // The parameter holds a plain pointer to a local object, so the context must stay alive while
    // the message is handled.
    param->EventContext = &context;
    param->Message = "Monster_Speech_Test";
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::ShowTriggerMessage, param);

    const auto* top = platform::GameLoop::Current().GetSceneManager().FindFirst<QARVO::Play::View::UIIngameTopPanel>();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->MessagePanel(), nullptr) << "the top panel has no speech panel";
    bool spoken = false;
    // A std::function, because the lambda has to call itself by name to reach the children.
    std::function<void(const platform::SceneObject&)> find = [&](const platform::SceneObject& node) {
        // Compares the locale key and not the shown words, so the result does not depend on a
        // translation of this test key.
        if (const auto* text = node.GetComponent<QvText>(); text && text->LocaleKey() == "Monster_Speech_Test") spoken = true;
        for (const platform::SceneObject* child : node.Children()) find(*child);
    };
    // No frame is run after SendMessage, so the panel must have taken the message during that
    // call.
    find(top->MessagePanel()->Owner());
    EXPECT_TRUE(spoken) << "the speech panel does not show the message";
}

TEST_F(AssembledHooksTest, TheStartingHerosThornSwapGrowsTheNextSnareIntoARing) {
    EnterLobby();
    EnterBattle(kFirstStage);
    // Looks for the ring among the areas of the battle world. A missing world, area or info counts
    // as not placed yet, so it can be polled at any time.
    const auto ringPlaced = [] {
        GSystem::ManualSystemGroup* world = GSystem::SystemCache::Group();
        if (world == nullptr) return false;
        for (const auto& [serial, area] : world->GetSystem<GSystem::AreaSystem>().Areas()) {
            if (area != nullptr && area->Info() != nullptr && area->Info()->Id == "area_thorn_ring") return true;
        }
        return false;
    };
    // The player taps the hero's skill whenever it is charged: a snare, the swap, then the ring.
    const auto tappingTheSkill = [this, &ringPlaced] {
        // This condition also acts: on each poll it taps the skill if it is ready, then reports
        // whether the ring is there. Inactive skill elements are left out, as a player could not
        // tap them.
        for (auto* skill : platform::GameLoop::Current().GetSceneManager().FindAll<QARVO::Play::View::GamePlayCharacter::SkillElement>(
                 platform::FindInactive::Exclude)) {
            // The container index picks the button of the first skill, and CanUseSkill holds the
            // tap back until it is charged.
            if (skill->ContainerIdx() == static_cast<int32_t>(ActionType::Skill_1) && skill->CanUseSkill()) Tap(skill->Owner());
        }
        return ringPlaced();
    };
    // The ring needs several charges of the skill in a row, which is why the wait is given as long
    // as two minutes.
    EXPECT_TRUE(RunUntilSoon(tappingTheSkill, std::chrono::seconds(120))) << "no thorn ring was placed";
}

}  // namespace
}  // namespace assembled_hooks_test
