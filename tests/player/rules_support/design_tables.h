#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/support/design_content.h"
#include "data/vocabulary/grade.h"
#include "platform/scene/game_loop.h"

// Loads a test program's own design tables (table name to JSON array text), and battle data sets
// (container name to its text), into the design data store the way start-up loads them,
// verification included; every other table and data set loads empty. Once per program: the store
// keeps what the first call loaded.
class DesignTables {
public:
    static bool Load(const std::map<std::string, std::string>& tables, const std::map<std::string, std::string>& dataSets = {}) {
        static const bool loaded = Instance().LoadOnce(tables, dataSets);
        return loaded;
    }

    // A MainStatInfo table text with a plain row for every grade of each id (verification asks for
    // them), followed by `moreRows`, which replace those rows where they name the same id and grade.
    static std::string MainStatRowsForEveryGrade(const std::vector<std::string>& ids, const std::string& moreRows = "") {
        std::string rows;
        for (const std::string& id : ids) {
            for (const auto& member : platform::EnumMembers<::Grade>()) {
                if (member.value == ::Grade::Undefined) continue;
                rows += std::string(rows.empty() ? "" : ",") + R"({"Id": ")" + id + R"(", "Grade": ")" + std::string(member.name) +
                        R"(", "Stat": {"Type": "MaxHp", "ModifyType": "Add", "Value": 1}, "LevelValue": 0})";
            }
        }
        if (!moreRows.empty()) rows += (rows.empty() ? "" : ",") + moreRows;
        return "[" + rows + "]";
    }

private:
    static DesignTables& Instance() {
        static DesignTables instance;
        return instance;
    }

    bool LoadOnce(const std::map<std::string, std::string>& tables, const std::map<std::string, std::string>& dataSets) {
        content_.WriteEmptyDataSets();
        for (const auto& [container, text] : dataSets) content_.Data(container, text);
        for (const auto& [name, text] : tables) content_.Excel(name, text);
        return content_.LoadStore(loop_);
    }

    platform::GameLoop loop_;
    DesignContent content_;
};
