/*
 * Builds the data and scene that the collection book tests share. The constructor puts the book's
 * prefab and the monster data into the test's content, LoadBook writes the characters, loads the
 * design and adds the book's own rows, and OpenBook shows the popup. LoadBook has to come before
 * OpenBook, since the popup is built from the loaded design. CharacterGrid and MonsterGrid then
 * reach the two views inside the popup.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "lobby/characters/book/book_popup.h"
#include "lobby/characters/book/character_book_list_view.h"
#include "lobby/characters/book/monster_book_list_view.h"
#include "lobby/characters/character_screens_fixture.h"

// The collection book over the shipped templates and monsters, with the shipped characters copied
// under new ids until the design holds `characterCount` of them, three collection rows per
// character (rank 1 at the rank-1 cap, rank 3 and rank 6 at the rank-0 cap of 10) and two
// collection achievements.
class BookFixture : public CharacterScreensFixture {
protected:
    BookFixture() {
        const std::filesystem::path source(QARVO_SOURCE_DIR);
        AddUiTemplate(source / "content/ui/BookPopup.prefab");
        // Overwriting is allowed because the content folder may already hold a file of this name,
        // and copy_file would otherwise fail with an error.
        std::filesystem::copy_file(source / "content/data/MonsterInfo.asset", content_.Path() / "data/MonsterInfo.asset",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The order matters: the character file is written before LoadDesign reads it, the extra rows
    // go into the loaded store, and the indexes are built last so that they cover those rows. A
    // test may call this again; the second call then starts from the file the first one wrote.
    void LoadBook(size_t characterCount) {
        WriteCharacters(characterCount);
        LoadDesign();
        StaticInfo& store = StaticInfo::Instance();
        // Every collection row below names this one stat, so it is the only option the book needs
        // to resolve.
        TestStore::AddRows(store.SubStatInfo, R"([
            {"Id": "Sub_Book_Hp", "Grade": "Common", "ItemType": "Character", "Stat": {"Type": "MaxHp", "ModifyType": "Multiply", "Value": 1.01}, "WeightValue": 0.01}])");
        std::string rows = "[";
        for (const CharacterData* record : store.Characters().Values()) {
            const std::string id = record->Id.value_or("");
            for (const int rank : {1, 3, 6}) {
                // A length above 1 means that something already follows the opening bracket, so a
                // comma is due before every row but the first. Six characters give 18 rows.
                if (rows.size() > 1) rows += ",";
                rows += R"({"CharacterId": ")" + id + R"(", "Rank": )" + std::to_string(rank) +
                        R"(, "GradeOptInfo": {"OptionType": "Stat", "Id": "Sub_Book_Hp"}})";
            }
        }
        TestStore::AddRows(store.CharacterBookInfo, rows + "]");
        TestStore::AddRows(store.FixedRewardInfo, R"([
            {"Id": "Reward_Book_Gold", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 2000}]}}])");
        // The two counts differ so that both kinds of step are covered: level-ups are rewarded
        // every 5, rank-ups every 1.
        TestStore::AddRows(store.CharacterAchievementInfo, R"([
            {"Id": "CharAch_LevelUp_Char", "FixedRewardId": "Reward_Book_Gold", "Count": 5, "BaseProgressKey": "LevelUp_Char", "DisplayOrder": 1},
            {"Id": "CharAch_RankUp_Char", "FixedRewardId": "Reward_Book_Gold", "Count": 1, "BaseProgressKey": "RankUp_Char", "DisplayOrder": 2}])");
        // Rows added by hand carry only the id of their reward, so the pointer to the reward row
        // is filled in here. GetList hands out const rows, hence the cast.
        for (const auto& row : store.CharacterAchievementInfo->GetList()) {
            const_cast<QARVO::StaticData::CharacterAchievementInfo&>(row).FixedRewardInfo = (*store.FixedRewardInfo)[row.FixedRewardId];
        }
        store.BuildLobbyIndexes(store);
    }

    // The book on top, every fade and fly-in run to its end.
    QARVO::Lobby::Book::BookPopup* OpenBook() {
        // The result is null if the popup never appears, so tests assert on it before going on.
        QARVO::Lobby::Book::BookPopup::Show();
        auto* popup = WaitForPopup<QARVO::Lobby::Book::BookPopup>();
        driver_->AdvanceFrames(60);
        return popup;
    }

    // Null if the popup has no view for the category or the view is of another type.
    static QARVO::Lobby::Book::CharacterBookListView* CharacterGrid(QARVO::Lobby::Book::BookPopup& popup) {
        return dynamic_cast<QARVO::Lobby::Book::CharacterBookListView*>(popup.ViewOf(BookCategoryType::Character));
    }
    static QARVO::Lobby::Book::MonsterBookListView* MonsterGrid(QARVO::Lobby::Book::BookPopup& popup) {
        return dynamic_cast<QARVO::Lobby::Book::MonsterBookListView*>(popup.ViewOf(BookCategoryType::Monster));
    }

private:
    // Rewrites the character file with exactly characterCount records, fewer than shipped if so
    // asked. The file must hold at least one record, because its record count is the divisor
    // below.
    void WriteCharacters(size_t characterCount) {
        const std::filesystem::path file = content_.Path() / "data/CharacterInfo.asset";
        nlohmann::ordered_json asset = nlohmann::ordered_json::parse(std::ifstream(file));
        nlohmann::ordered_json& datas = asset["Datas"];
        // A real copy is needed: datas refers into asset and is emptied on the next line.
        const nlohmann::ordered_json shipped = datas;
        datas = nlohmann::ordered_json::array();
        for (size_t i = 0; i < characterCount; ++i) {
            nlohmann::ordered_json record = shipped[i % shipped.size()];
            // The first round keeps the shipped ids and later rounds add the index. With six
            // shipped records, index 6 copies the first one and turns an id "1" into "1_6", so no
            // two ids clash.
            if (i >= shipped.size()) record["Id"] = record["Id"].get<std::string>() + "_" + std::to_string(i);
            datas.push_back(record);
        }
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadDesign opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << asset.dump();
    }
};
