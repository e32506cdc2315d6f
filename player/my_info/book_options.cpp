/*
 * Turns a character's collection progress into a stat bonus summed over characters. AddBookOption
 * takes the row found by ReachedRow, reads its option and merges it into the shared BookOptions
 * table. Each call adds, so a character passed twice counts twice.
 */
#include "player/my_info/book_options.h"

#include "data/store/static_info.h"
#include "player/my_info/my_info.h"

namespace {

// The character's collection rows come ordered by rank; the last one it has reached counts.
const QARVO::StaticData::CharacterBookInfo* ReachedRow(const QARVO::Model::DB::Character& character) {
    const auto* rows = StaticInfo::Instance().CharacterBookInfos().Find(character.Id);
    if (rows == nullptr) return nullptr;
    const QARVO::StaticData::CharacterBookInfo* reached = nullptr;
    for (const auto* row : *rows) {
        // Both limits must be met: with rows of rank 1, cap 20 and rank 2, cap 40, a rank 2
        // character at level 35 gets the first row.
        if (row->Rank() <= character.Rank && row->MaxLevel() <= character.Level) reached = row;
    }
    return reached;
}

}  // namespace

void AddBookOption(const QARVO::Model::DB::Character& character) {
    const auto* row = ReachedRow(character);
    if (row == nullptr) return;
    const QARVO::StaticData::SubStatInfo* subStat = nullptr;
    const ::EventsData* event = nullptr;
    row->GradeOptInfo.GetGradeOption(subStat, event);
    if (subStat == nullptr) return;
    auto* stored = MyInfo::BookOptions().Find(subStat->Stat.Type);
    if (stored == nullptr) {
        // The entry is a clone because later calls add to its value, which must not alter the
        // design row.
        MyInfo::BookOptions().Set(subStat->Stat.Type, {subStat->Stat.Clone(), subStat->WeightValue});
        return;
    }
    stored->first.Value += subStat->Stat.GetUIValue();
    stored->second += subStat->WeightValue;
}
