/*
 * Prints nothing itself: it turns the cached party into text lines that the caller writes out.
 * Build copies the equipped characters out of MyInfo, orders them by slot, has StatusHelper fill a
 * stat table for each, and AddStatLines renders that table. The design data must be loaded and the
 * player cache filled beforehand, as both are read here.
 */
#include "apps/qarvo-data/party_stats.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "battle/core/components/status_component.h"
#include "battle/core/stats/status_helper.h"
#include "data/battle_records/actors/character_data.h"
#include "data/battle_records/common/record_lookup.h"
#include "platform/core/enum_reflection.h"
#include "player/my_info/my_info.h"

namespace {

// Three decimals at all sizes. The widest finite float takes 44 characters (sign, 39 digits,
// point, three decimals), so the buffer holds it with its terminator.
std::string Fixed(float value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.3f", static_cast<double>(value));
    return text;
}

void AddStatLines(const StatusComponent& table, std::vector<std::string>& lines) {
    for (const auto& member : platform::EnumMembers<StatusType>()) {
        // A stat the table does not hold gets no line, rather than a zero.
        if (!table.Exist(member.value)) continue;
        // The stat's kind picks the getter, so whole-number stats print without decimals.
        const std::string value = StatusComponent::IsIntStatus(member.value) ? std::to_string(table.GetInt(member.value))
                                                                              : Fixed(table.GetFloat(member.value));
        lines.push_back("  " + std::string(member.name) + " " + value);
    }
}

}  // namespace

PartyStatsReport PartyStatsReport::Build() {
    std::vector<std::pair<uint8_t, std::shared_ptr<QARVO::Model::DB::Character>>> party(MyInfo::EquippedCharacters().begin(),
                                                                                          MyInfo::EquippedCharacters().end());
    // The report promises slot order, so the copy is sorted here whatever order the cache keeps.
    std::sort(party.begin(), party.end(), [](const auto& left, const auto& right) { return left.first < right.first; });
    PartyStatsReport report;
    if (party.empty()) report.Lines.push_back("the party is empty");
    for (const auto& [slot, character] : party) {
        if (!character) continue;
        const std::string heading = "slot " + std::to_string(slot) + ": " + character->Id;
        const CharacterData* record = BattleRecords::Character(character->Id);
        // One character without a record does not stop the report; the others still get their
        // lines.
        if (record == nullptr) {
            report.Faults.push_back(heading + ": no character record of that id");
            continue;
        }
        report.Lines.push_back(heading + ", level " + std::to_string(character->Level) + ", rank " + std::to_string(character->Rank));
        // A fresh table per character keeps one character's stats out of the next one's lines.
        StatusComponent table;
        const float power = StatusHelper::InitStatusComponent(table, character->Id, character->Level, character->Rank, *record);
        AddStatLines(table, report.Lines);
        report.Lines.push_back("  battle power " + Fixed(power));
    }
    return report;
}
