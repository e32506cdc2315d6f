#include "player/my_info/book_options.h"

#include "data/static_data/store_tables.h"
#include "player/my_info/my_info.h"

namespace {

const QARVO::StaticData::CharacterBookInfo* ReachedRow(const QARVO::Model::DB::Character& character) {
    const auto& table = QARVO::StaticData::StoreTables().CharacterBookInfo;
    if (!table) return nullptr;
    const QARVO::StaticData::CharacterBookInfo* reached = nullptr;
    for (const auto& row : table->GetList()) {
        if (row.CharacterId() != character.Id) continue;
        if (row.Rank() <= character.Rank && row.MaxLevel() <= character.Level) reached = &row;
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
    auto* stored = MyInfo::BookOptions.Find(subStat->Stat.Type);
    if (stored == nullptr) {
        MyInfo::BookOptions.Set(subStat->Stat.Type, {subStat->Stat.Clone(), subStat->WeightValue});
        return;
    }
    stored->first.Value += subStat->Stat.GetUIValue();
    stored->second += subStat->WeightValue;
}
