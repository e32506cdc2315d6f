/*
 * Drives TutorialManager and a real TutorialCanvas through the calls made on entering a lobby or a
 * battle, while recording versions of its ports note what it asks for. Completions go through the
 * records object, which adds them to the static MyInfo cache and calls back into the manager.
 * Delayed actions collect in the fixture until a test runs them with NextFrame. The manager and
 * MyInfo are static, so the constructor installs the manager and the destructor uninstalls it. The
 * content, the canvas and the nodes must exist before that install.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "battle/core/play_time/play_time_info.h"
#include "foundation/locale/code_locale_manager.h"
#include "lobby/shell/tutorial/tutorial_battle_hud.h"
#include "lobby/shell/tutorial/tutorial_canvas.h"
#include "lobby/shell/tutorial/tutorial_lobby.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "lobby/shell/tutorial/tutorial_records.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "platform/render/sprite_library.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/ui_template.h"
#include "platform/ui/ui_node.h"
#include "player/db/map_clear.h"
#include "player/db/tutorial.h"
#include "player/my_info/my_info.h"

using QARVO::Lobby::ITutorialBattleHud;
using QARVO::Lobby::ITutorialLobby;
using QARVO::Lobby::ITutorialRecords;
using QARVO::Lobby::RedDotType;
using QARVO::Lobby::TutorialCanvas;
using QARVO::Lobby::TutorialManager;

// The tutorial documents as the store keeps them: member names in completion order. Like the
// tutorial service it refuses a kind recorded before and tells the director before the write.
class StoredTutorialRecords : public ITutorialRecords {
public:
    // The check reads the MyInfo cache, not main, so names a test writes straight into main count
    // only after LoadIntoMyInfo. An accepted kind is in both places before the director is called,
    // so a callback that completes the same kind again is refused.
    void CompleteTutorial(TutorialType type, bool isSkip) override {
        if (std::find(MyInfo::CompletedTutorials().begin(), MyInfo::CompletedTutorials().end(), type) != MyInfo::CompletedTutorials().end()) {
            ++refused;
            return;
        }
        main.emplace_back(platform::EnumName(type));
        MyInfo::CompletedTutorials().push_back(type);
        // A skipped tutorial is recorded like a finished one, but the director is not called for
        // it. Sub tutorials have no such case: each accepted one calls back.
        if (!isSkip) TutorialManager::OnCompleteTutorial();
    }
    void CompleteSubTutorial(SubTutorialType type) override {
        if (std::find(MyInfo::CompletedSubTutorials().begin(), MyInfo::CompletedSubTutorials().end(), type) != MyInfo::CompletedSubTutorials().end()) {
            ++refused;
            return;
        }
        sub.emplace_back(platform::EnumName(type));
        MyInfo::CompletedSubTutorials().push_back(type);
        TutorialManager::OnCompleteSubTutorial();
    }

    // What a log-in reads back into the player cache.
    void LoadIntoMyInfo() const {
        // Emptying both lists first drops kinds that were put into the cache without a record, as
        // CompleteMainChain does.
        MyInfo::CompletedTutorials().clear();
        MyInfo::CompletedSubTutorials().clear();
        std::vector<std::shared_ptr<QARVO::Model::DB::Tutorial>> docs;
        // Makes one document per id, even when its list is empty. Each pair copies its list, so
        // completions recorded later change main and sub but not a document already handed over.
        for (const auto& [id, names] : {std::pair{QARVO::Model::DB::TutorialHelper::GetTutorialId(), main},
                                        std::pair{QARVO::Model::DB::SubTutorialHelper::GetSubTutorialId(), sub}}) {
            auto doc = std::make_shared<QARVO::Model::DB::Tutorial>();
            doc->TutorialId = id;
            doc->CompleteTutorials = names;
            docs.push_back(doc);
        }
        MyInfo::SetTutorial(docs);
    }

    std::vector<std::string> main;
    std::vector<std::string> sub;
    // Counts both kinds together. A refused call changes neither the lists nor the cache and does
    // not reach the director.
    int refused = 0;
};

// A lobby of named nodes on its own canvas, writing down the refreshes the tutorials ask for.
class RecordingTutorialLobby : public ITutorialLobby {
public:
    // Counted apart from calls, so a test can compare the order of the other requests without
    // allowing for icon refreshes.
    void RefreshIcon() override { ++iconRefreshes; }
    void RefreshAttendance() override { calls.push_back("RefreshAttendance"); }
    void StartGamePlay() override { calls.push_back("StartGamePlay"); }
    void RefreshModel(RedDotType type) override { calls.push_back("RefreshModel " + std::string(platform::EnumName(type))); }
    void RefreshShopModels() override { calls.push_back("RefreshShopModels"); }
    void RefreshGrowthFoundModels() override { calls.push_back("RefreshGrowthFoundModels"); }
    void RefreshMissionModels() override { calls.push_back("RefreshMissionModels"); }
    platform::SceneObject* IconImage(ContentIconType type) override { return Find("Icon" + std::string(platform::EnumName(type))); }
    platform::SceneObject* IconButton(ContentIconType type) override { return Find("Button" + std::string(platform::EnumName(type))); }
    platform::SceneObject* GuideQuestPanel() override { return Find("GuideQuest"); }
    // Looks up the bare step name. MakeLobbyNodes registers only Button..., Icon... and GuideQuest
    // keys, so a test that needs a target for another name must add it to nodes; otherwise the
    // director gets null.
    platform::SceneObject* PopupTarget(TutorialStepType step) override { return Find(std::string(platform::EnumName(step))); }
    platform::SceneObject* PopupTarget(::SubTutorialStepType step) override {
        return Find(std::string(platform::EnumName(step)));
    }
    void ShowModeStripEnd() override { calls.push_back("ShowModeStripEnd"); }
    bool SweepBlocked() override { return sweepBlocked; }
    bool RuneCarvingShown() override { return runeCarving; }
    void RequestReview() override { calls.push_back("RequestReview"); }

    platform::SceneObject* Find(const std::string& name) {
        // Uses find because operator[] would insert a null entry for every name asked about.
        auto found = nodes.find(name);
        return found != nodes.end() ? found->second : nullptr;
    }

    std::map<std::string, platform::SceneObject*> nodes;
    std::vector<std::string> calls;
    int iconRefreshes = 0;
    bool sweepBlocked = false;
    bool runeCarving = false;
};

// The battle HUD's controls as named nodes, writing down what the tutorials do to it.
class RecordingBattleHud : public ITutorialBattleHud {
public:
    // Any type other than Skill yields the ultimate node.
    platform::SceneObject* GetSkillElement(SkillType type) override { return type == SkillType::Skill ? skill : ultimate; }
    platform::SceneObject* GetBoosterCharacterElement() override { return booster; }
    platform::SceneObject* AutoPlaySkillBt() override { return autoSkill; }
    platform::SceneObject* TimeCanvasGroup() override { return timer; }
    platform::SceneObject* FeverPanel() override { return fever; }
    void ActiveSkill(SkillType type, bool value) override {
        calls.push_back(std::string(value ? "Show " : "Hide ") + std::string(platform::EnumName(type)));
    }
    // Returns the same node as GetSkillElement(SkillType::Skill) and, unlike ActiveSkill, leaves
    // no entry in calls.
    platform::SceneObject* ActivateFeverSkill() override { return skill; }
    void OnClick_AutoNext() override { calls.push_back("CancelAutoNext"); }
    void ReserveTrialSpawn(const std::string& characterId, uint8_t rank, int32_t level) override {
        // to_string promotes the uint8_t rank to int, so it is written as a number and not as a
        // character: "A", 3, 10 gives "Spawn A rank 3 level 10".
        calls.push_back("Spawn " + characterId + " rank " + std::to_string(rank) + " level " + std::to_string(level));
    }

    platform::SceneObject* skill = nullptr;
    platform::SceneObject* ultimate = nullptr;
    platform::SceneObject* booster = nullptr;
    platform::SceneObject* autoSkill = nullptr;
    platform::SceneObject* timer = nullptr;
    platform::SceneObject* fever = nullptr;
    std::vector<std::string> calls;
};

// The shipped tutorial overlay over the app shell's UI, headless, with a recording lobby and battle
// HUD and the tutorial documents kept in memory. "Restart" is a killed and restarted program: the
// director is made anew and the player cache reads the documents back.
class TutorialFixture : public AppUiFixture {
protected:
    // The order matters: MakeCanvas loads its template after InstallTemplates, and Install comes
    // last because it hands over canvas_ and the HUD whose nodes MakeLobbyNodes fills in.
    TutorialFixture() {
        QARVO::Lobby::RegisterComponentTypes();
        const auto raw = content_.Path() / "rawimage";
        // copy_file does not create missing folders, so the deepest one is made first; that makes
        // rawimage as well.
        std::filesystem::create_directories(raw / "character");
        const auto shipped = std::filesystem::path(QARVO_SOURCE_DIR) / "content/rawimage";
        for (const char* picture : {"world_desc_1.png", "play_story_ch2.png", "character/character_1.png", "character/character_2.png"}) {
            std::filesystem::copy_file(shipped / picture, raw / picture, std::filesystem::copy_options::overwrite_existing);
        }
        InstallTemplates();
        PlayTimeInfo::Play();
        TutorialManager::ForceDone = false;
        MakeCanvas();
        MakeLobbyNodes();
        Install();
    }
    ~TutorialFixture() override {
        // The manager holds pointers to lobby_, records_ and hud_ and callbacks that capture this.
        // The destructor body runs before the members are destroyed, so they are still alive while
        // it lets go. The static settings below are put back for the next test.
        TutorialManager::Uninstall();
        TutorialManager::ForceDone = false;
        PlayTimeInfo::Play();
    }

    // ASSERT_NE can only be used in a function returning void, which is why this is not written
    // inside the constructor. A failure leaves canvas_ null and the constructor carries on, but
    // GoogleTest then does not run the test body.
    void MakeCanvas() {
        const auto asset = platform::Resources::Shared().Load<platform::ObjectTemplate>(TutorialCanvas::kTemplate);
        ASSERT_NE(asset, nullptr);
        const auto parsed = platform::UiTemplate::Parse("TutorialCanvas", asset->Text());
        ASSERT_NE(parsed, nullptr);
        canvas_ = parsed->Instantiate<TutorialCanvas>(nullptr);
        ASSERT_NE(canvas_, nullptr);
    }

    // A few lobby and HUD controls: the icons an unlock flies to and the buttons a pointer sits on.
    void MakeLobbyNodes() {
        platform::Canvas& screen = MakeRootCanvas("Screen", 10);
        auto add = [&](const std::string& name, Vector2Like at, Vector2Like size, const char* sprite) {
            platform::RectTransform& node = platform::CreateUiNode(name, &screen.Owner());
            // Both anchors sit in the middle of the screen, so the positions passed in are offsets
            // from its centre.
            node.SetAnchorMin({0.5f, 0.5f});
            node.SetAnchorMax({0.5f, 0.5f});
            node.SetAnchoredPosition({at.x, at.y});
            node.SetSizeDelta({size.x, size.y});
            node.Owner().AddComponent<platform::Image>().SetSprite(platform::SpriteLibrary::Find(sprite));
            return &node.Owner();
        };
        // One object serves as both button and icon, so what is found as "IconBag" is named
        // "ButtonBag", and that is the name Pointed reports. All nine lie at the same spot; tests
        // have to tell them apart by name, not by position.
        for (const char* icon : {"Party", "Bag", "Event", "Summon", "CharacterInfo", "Shop", "Quest", "Patrol", "Map"}) {
            platform::SceneObject* button = add(std::string("Button") + icon, {-420, 700}, {140, 140}, "UiAtlas/item_slot");
            lobby_.nodes[std::string("Button") + icon] = button;
            lobby_.nodes[std::string("Icon") + icon] = button;
        }
        lobby_.nodes["GuideQuest"] = add("GuideQuest", {0, 500}, {900, 110}, "UiAtlas/toast");
        hud_.skill = add("SkillButton", {-300, -560}, {180, 180}, "UiAtlas/button_blue");
        hud_.ultimate = add("UltimateButton", {300, -560}, {180, 180}, "UiAtlas/tab_on");
        hud_.booster = add("BoosterCard", {0, -300}, {200, 260}, "UiAtlas/card_back");
        hud_.autoSkill = add("AutoSkill", {420, -760}, {120, 120}, "UiAtlas/button_green");
        hud_.timer = add("WaveTimer", {0, 820}, {300, 90}, "UiAtlas/toast");
        hud_.fever = add("FeverGauge", {0, 720}, {600, 60}, "UiAtlas/button_grey");
    }

    void Install() {
        TutorialManager::Ports ports;
        ports.View = canvas_;
        ports.Lobby = &lobby_;
        ports.Records = &records_;
        // Read through this at each call, so EnterLobby and LoadBattle change the answer without a
        // new install.
        ports.Context = [this] { return context_; };
        // The delay is dropped: an action waits for the next NextFrame call however long it was
        // meant to wait.
        ports.Later = [this](float, std::function<void()> action) { later_.push_back(std::move(action)); };
        TutorialManager::Install(std::move(ports));
        // The HUD is not one of the ports, so it is set after every install, including the one in
        // Restart.
        TutorialManager::SetBattleHud(&hud_);
    }

    // The program is killed and started again: nothing of the director survives, the documents do.
    void Restart() {
        // The director is gone while the cache is rewritten, and the new one is installed only
        // once the cache holds the recorded names.
        TutorialManager::Uninstall();
        records_.LoadIntoMyInfo();
        PlayTimeInfo::Play();
        // The canvas object is kept across a restart, so whatever it was showing has to be hidden
        // by hand; a newly started program would show none of it.
        canvas_->HideTutorial();
        canvas_->ActiveNarrationPanel(false, CodeLocale::Undefined, "1", 1);
        canvas_->ActiveFullNarationPanel(false, "", CodeLocale::Undefined);
        Install();
    }

    void EnterLobby() {
        // The context is set before the director is called, since it can ask for it during any of
        // these calls.
        context_ = GameContextType::Lobby;
        TutorialManager::SetCurTutorial(false);
        TutorialManager::StartStep();
        TutorialManager::StartLobbyMainSubTutorial();
    }
    // A battle finished loading.
    void LoadBattle(const std::string& mapId) {
        context_ = GameContextType::GamePlay;
        // The map has to be chosen before the steps start. SetCurTutorial is not called here as it
        // is in EnterLobby; a test that needs it calls it first.
        MyInfo::SelectedMapId() = mapId;
        TutorialManager::StartStep();
        TutorialManager::StartIngameSubTutorial();
    }

    static void Clear(std::initializer_list<const char*> maps) {
        for (const char* map : maps) MyInfo::MapClears().Set(map, std::make_shared<QARVO::Model::DB::MapClear>(map, 3));
    }
    // Counts from 1 and includes last: 2 clears "Chapter_1" and "Chapter_2", 0 clears nothing.
    static void ClearChapters(int last) {
        for (int chapter = 1; chapter <= last; ++chapter) {
            const std::string map = "Chapter_" + std::to_string(chapter);
            MyInfo::MapClears().Set(map, std::make_shared<QARVO::Model::DB::MapClear>(map, 3));
        }
    }
    // Writes to the cache only: records_.main stays empty, the director is not called, and a
    // Restart forgets it all. Completing one of these kinds afterwards is refused.
    static void CompleteMainChain() {
        for (const auto& member : platform::EnumMembers<TutorialType>()) {
            if (member.value != TutorialType::_UnDefined) MyInfo::CompletedTutorials().push_back(member.value);
        }
    }

    // Runs the actions the scripts left for the next frame, and the frame.
    void NextFrame() {
        // Taking the whole queue first lets an action queue another one: the new one lands in the
        // emptied later_ and waits for the next call, and the loop's vector is not changed while
        // it runs.
        auto due = std::exchange(later_, {});
        for (auto& action : due) action();
        driver_->AdvanceFrames(1);
    }
    // Lets the typing end, then taps the step button (or the front one, where it is shown).
    bool TapStep() {
        // The clock is moved just past the typing time, then the queued actions run, because
        // advancing the driver alone does not empty later_.
        driver_->AdvanceSeconds(TutorialCanvas::kTypingSeconds + 0.1);
        NextFrame();
        platform::SceneObject* front = platform::FindNodeInScene("TutorialCanvas/Tutorial/FrontStepButton");
        // Chosen after the waiting, as the front button may be missing or hidden until then. The
        // result is whether the click succeeded.
        const bool useFront = front && front->ActiveInHierarchy();
        return driver_->ClickNode(useFront ? "TutorialCanvas/Tutorial/FrontStepButton" : "TutorialCanvas/Tutorial/StepButton");
    }
    // Lets the unlock animation show, then taps it on its way.
    bool TapUnlock() {
        driver_->AdvanceSeconds(TutorialCanvas::kUnlockShowSeconds + 0.1);
        // A failed tap returns at once, without waiting for the flight, so callers should assert
        // the result.
        if (!driver_->ClickNode("TutorialCanvas/Unlock/End")) return false;
        driver_->AdvanceSeconds(TutorialCanvas::kUnlockFlySeconds + 0.1);
        return true;
    }

    std::string NarrationText() { return TextAt("TutorialCanvas/Tutorial/Narration/Text"); }
    std::string FullNarrationText() { return TextAt("TutorialCanvas/Tutorial/FullNarration/TextBand/Text"); }
    bool Shows(const char* path) {
        platform::SceneObject* node = platform::FindNodeInScene(path);
        return node && node->ActiveInHierarchy();
    }
    // The control raised above the dimming, by name; empty when none.
    std::string Pointed() const {
        platform::SceneObject* raised = canvas_->RaisedTarget();
        return raised ? raised->Name() : std::string();
    }

    // A missing node, a node without QvText and a hidden node all give an empty string, the same
    // as a shown but empty text. Use Shows to tell these apart.
    static std::string TextAt(const char* path) {
        platform::SceneObject* node = platform::FindNodeInScene(path);
        const QvText* text = node ? node->GetComponent<QvText>() : nullptr;
        return text && node->ActiveInHierarchy() ? text->GetText() : std::string();
    }
    static std::string Code(CodeLocale text) { return CodeLocaleManager::GetValue(text); }

    // Declared after its use in MakeLobbyNodes, which works because member function bodies see the
    // complete class.
    struct Vector2Like {
        float x;
        float y;
    };

    // Made by MakeCanvas and never deleted by the fixture; Restart uses it without a null check.
    TutorialCanvas* canvas_ = nullptr;
    StoredTutorialRecords records_;
    RecordingTutorialLobby lobby_;
    RecordingBattleHud hud_;
    GameContextType context_ = GameContextType::Lobby;
    std::vector<std::function<void()>> later_;
};
