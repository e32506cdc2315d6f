/*
 * Walks the MyInfo cache and writes it as text in a fixed order of titled sections. Two local
 * lambdas do the repeated work: one prints gear worn per character, the other prints a keyed table
 * on a single line. Since the result is compared with a file, titles, spacing and section order
 * are all part of the format, and changing one means changing the expected file too. The function
 * only reads the cache, which has to be loaded beforehand.
 */
#pragma once

#include <sstream>
#include <string>

#include "platform/format/format.h"
#include "player/my_info/my_info.h"

// The cache's derived tables as text, one line per entry, for comparing with a file.
inline std::string DerivedTablesText() {
    std::ostringstream out;
    out << "[Party]\n";
    // Lines follow the table's own iteration order, so the text is only as stable as that order.
    // The int casts print slots and ranks as numbers, where a byte-sized type would stream as a
    // character.
    for (const auto& [slot, character] : MyInfo::EquippedCharacters()) out << int(slot) << " " << character->Id << "\n";
    out << "[Characters]\n";
    for (const auto& [id, character] : MyInfo::Characters()) {
        out << id << " rank " << int(character->Rank) << " level " << character->Level << " slot " << int(character->EquippedSlot) << "\n";
    }
    out << "[Monies]\n";
    for (const auto& [type, money] : MyInfo::Monies()) out << money->Type << " " << money->Free << " " << money->Paid << "\n";
    // Takes a table from character id to a pointer to that character's pieces by serial, and
    // dereferences the pointer unchecked. A character with no pieces still gets a line with just
    // the id and colon.
    const auto worn = [&out](const char* title, const auto& slots) {
        out << "[" << title << "]\n";
        for (const auto& [characterId, pieces] : slots) {
            out << characterId << ":";
            for (const auto& [serial, piece] : *pieces) out << " " << serial << "=" << piece->Id << "/" << platform::EnumToString(piece->Grade());
            out << "\n";
        }
    };
    worn("Worn parts", MyInfo::EquippedEquipmentSlots());
    worn("Worn runes", MyInfo::EquippedRuneSlots());
    worn("Worn relics", MyInfo::EquippedRelicSlots());
    out << "[Owned gear]\n";
    // Owned gear is only counted; individual pieces appear in the text through the worn sections
    // above.
    out << "parts " << MyInfo::Equipments().Size() << " runes " << MyInfo::Runes().Size() << " relics " << MyInfo::Relics().Size() << "\n";
    out << "[Consumes]\n";
    for (const auto& [id, consume] : MyInfo::Consumes()) out << id << " " << consume->Count << "\n";
    out << "[Book options]\n";
    for (const auto& [type, option] : MyInfo::BookOptions()) {
        // At most three decimals are written and trailing zeros dropped, so 0.5 stays 0.5 and
        // small float noise does not reach the comparison.
        out << platform::EnumToString(type) << " " << platform::Format("{0:0.###}", option.first.Value) << " weight "
            << platform::Format("{0:0.###}", option.second) << "\n";
    }
    out << "[Tutorials]\n";
    for (const auto step : MyInfo::CompletedTutorials()) out << platform::EnumToString(step) << "\n";
    // Both kinds of step share one section, so the prefix tells them apart.
    for (const auto step : MyInfo::CompletedSubTutorials()) out << "sub " << platform::EnumToString(step) << "\n";
    out << "[Keyed documents]\n";
    // The caller's describe function gets the key and the dereferenced document and returns one
    // word for the line. An empty table still prints its title, so a table that failed to fill
    // shows as a difference.
    const auto keys = [&out](const char* title, const auto& table, const auto& describe) {
        out << title << ":";
        for (const auto& [key, document] : table) out << " " << describe(key, *document);
        out << "\n";
    };
    // Works only for tables keyed by strings; season passes and growth fund pages have other keys
    // and bring their own conversion.
    const auto keyOnly = [](const std::string& key, const auto&) { return key; };
    keys("books", MyInfo::CharacterBooks(), keyOnly);
    keys("mails", MyInfo::Mails(), keyOnly);
    // The star count follows the key, so a map m1 rewarded with three stars reads m1*3.
    keys("clears", MyInfo::MapClears(), [](const auto& key, const auto& clear) { return key + "*" + std::to_string(clear.RewardedStar); });
    keys("progress", MyInfo::Progresses(), [](const auto& key, const auto& progress) { return key + "=" + std::to_string(progress.Value); });
    keys("season passes", MyInfo::SeasonPasses(), [](const auto& key, const auto& pass) {
        return std::to_string(key) + " level " + std::to_string(pass.GetLevel());
    });
    keys("shop", MyInfo::ShopHistories(), [](const auto& key, const auto& history) { return key + "x" + std::to_string(history.Count); });
    keys("time rewards", MyInfo::TimeRewards(), keyOnly);
    keys("growth fund pages", MyInfo::GrowthFounds(), [](const auto& key, const auto&) { return std::to_string(int(key)); });
    keys("tutorials", MyInfo::Tutorials(), keyOnly);
    keys("friend links", MyInfo::MyFriend(), keyOnly);
    // The serials, the ranking and the user log are single documents read without a null check.
    // ResetMyInfo leaves all three reset, so they must be loaded again before this runs.
    out << "serials " << MyInfo::IssueSerial()->Equipment << " " << MyInfo::IssueSerial()->Rune << " " << MyInfo::IssueSerial()->Relic << "\n";
    out << "ranking raid " << MyInfo::Ranking()->ChallengeRaidScore << " infinity " << MyInfo::Ranking()->ChallengeInfinityScore << "\n";
    out << "[Session]\n";
    out << "user log " << MyInfo::UserLog()->DateKey << "\n";
    out << "selected " << MyInfo::SelectedMapId() << " group " << platform::EnumToString(MyInfo::LastPlayMapGroup()) << "\n";
    out << "legendary relics " << MyInfo::EquippedLegendaryRelic().size() << "\n";
    out << "empty slot " << int(MyInfo::GetEmptyCharacterSlot()) << "\n";
    return out.str();
}
