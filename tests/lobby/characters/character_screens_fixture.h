#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "data/static_data/test_store.h"
#include "data/store/static_info.h"
#include "lobby/characters/character_requests.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/money.h"
#include "player/my_info/my_info.h"

// The character screens as the game shows them, headless: the shipped characters and portraits, the
// popup templates of the screens, a few growth rows of our own, and a player who owns some of the
// characters. Requests to the character service are dropped; tests that look at them install their own.
class CharacterScreensFixture : public AppUiFixture {
protected:
    CharacterScreensFixture() {
        QARVO::Lobby::RegisterComponentTypes();
        const std::filesystem::path source(QARVO_SOURCE_DIR);
        for (const char* popup : {"CharacterSetupPopup", "CharacterSelectPopup", "CharacterInfoPopup", "CharacterRankUpPopup", "CharacterUnlockPopup"}) {
            AddUiTemplate(source / "content/ui" / (std::string(popup) + ".prefab"));
        }
        std::filesystem::copy(source / "content/rawimage", content_.Path() / "rawimage", std::filesystem::copy_options::recursive);
        for (const char* container : {"MonsterInfo", "MapInfo", "WaveInfo", "WavePatternInfo", "EffectInfo", "BuffDataInfo", "GeneratorDataInfo",
                                      "AreaDataInfo", "ProjectileDataInfo", "EventsDataInfo", "OptionDataInfo"}) {
            Write("data/" + std::string(container) + ".asset", R"({"Datas": []})");
        }
        // The characters and their skills (the skill slots show a skill's icon, name and cool time).
        for (const char* shipped : {"CharacterInfo", "ActionContainerDataInfo"}) {
            const std::string file = "data/" + std::string(shipped) + ".asset";
            std::filesystem::copy_file(source / "content" / file, content_.Path() / file);
        }
        Write("Resources/GameLogicInfo.asset", R"({"WaveStartCountDownTime": 3.0})");
        Write("Resources/UISoundInfo.asset", "{}");
        Write("Resources/banword.txt", "Darn\n");
        QARVO::Lobby::CharacterPanel::CharacterRequests::Installed() = {};
    }
    ~CharacterScreensFixture() override {
        QARVO::Lobby::CharacterPanel::CharacterRequests::Reset();
        StaticInfo::UnInit();
    }

    void Write(const std::string& relative, const std::string& text) const {
        const auto file = content_.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Installs the templates and loads the characters; level L costs 100 x L gold, rank 0 caps at 10
    // and rank 1 at 20, and a rank-up costs 10 x the new rank in soul stones.
    void LoadDesign() {
        InstallTemplates();
        StaticInfo& store = StaticInfo::Instance();
        store.InitInfo();
        TestStore::AddRows(store.CharacterLevelUpInfo, R"([{"Level": 1, "Value": 100}, {"Level": 2, "Value": 200}, {"Level": 3, "Value": 300},
            {"Level": 4, "Value": 400}, {"Level": 5, "Value": 500}, {"Level": 6, "Value": 600}, {"Level": 7, "Value": 700},
            {"Level": 8, "Value": 800}, {"Level": 9, "Value": 900}])");
        TestStore::AddRows(store.CharacterMaxLevelInfo, R"([{"Rank": 0, "MaxLevel": 10}, {"Rank": 1, "MaxLevel": 20}])");
        TestStore::AddRows(store.CharacterRankUpInfo, R"([{"Rank": 0, "Value": 5, "MaterialId": "mat_soul_"},
            {"Rank": 1, "Value": 10, "MaterialId": "mat_soul_"}, {"Rank": 2, "Value": 20, "MaterialId": "mat_soul_"}])");
    }

    std::shared_ptr<QARVO::Model::DB::Character> Own(const std::string& id, uint8_t rank, int32_t level, uint8_t slot = 0) {
        auto character = std::make_shared<QARVO::Model::DB::Character>(id);
        character->Rank = rank;
        character->Level = level;
        character->EquippedSlot = slot;
        MyInfo::Characters().Set(id, character);
        if (slot) MyInfo::EquippedCharacters().Set(slot, character);
        return character;
    }
    static void GiveGold(int64_t gold) {
        MyInfo::Monies().Set(MoneyType::Gold, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Gold, gold, 0));
    }
    static void GiveSouls(const std::string& id, int32_t count) {
        MyInfo::Consumes().Set("mat_soul_" + id, std::make_shared<QARVO::Model::DB::Consume>("mat_soul_" + id, count));
    }
};
