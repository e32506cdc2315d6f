#pragma once

#include "player/rules_support/design_tables.h"

// The design tables every lobby main screen test of this program shares (the store keeps the first
// load): two attendance events, and gloves and their stats for the combine tables, and
// two rank-up rows that take different soul stones, and a key that rewards fly into the bag.
inline bool LoadLobbyMainTables() {
    return DesignTables::Load({
        {"EventInfo", R"([
            {"Id": "Event_A", "Type": "Attendance_7", "DisplayOreder": 1, "Period": {"Start": "2026-01-01T00:00:00", "End": ""}, "BaseProgressKey": "LogIn", "Newbie": false, "NotNewbie": false, "ShowUI": true},
            {"Id": "Event_B", "Type": "Attendance_7", "DisplayOreder": 2, "Period": {"Start": "2026-01-01T00:00:00", "End": ""}, "BaseProgressKey": "LogIn", "Newbie": false, "NotNewbie": false, "ShowUI": true}])"},
        {"AttendanceInfo", R"([{"EventId": "Event_A", "Days": 7, "Type": "Repeat"}, {"EventId": "Event_B", "Days": 7, "Type": "Repeat"}])"},
        {"MainStatInfo", DesignTables::MainStatRowsForEveryGrade({"Glove"})},
        {"CharacterRankUpInfo", R"([{"Rank": 1, "Value": 10, "MaterialId": "Soul_A_"}, {"Rank": 2, "Value": 20, "MaterialId": "Soul_B_"}])"},
        {"PartsInfo", R"([{"Id": "Eq_Parts_Glove_01", "CommonId": "Eq_Parts_Glove", "EquipmentSlotType": "Glove", "OptionInfo": []}])"},
        {"MaterialInfo", R"([{"Id": "mat_key_parts", "MaterialType": "Key", "Grade": "Rare"}])"},
    });
}
