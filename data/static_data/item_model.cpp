/*
 * Builds item entries with a normalized level and serial, and formats them for logs.
 */
#include "data/static_data/item_model.h"

#include <utility>

namespace {

// Levels 0 and 1 both give 1, while 2 stays 2.
int32_t AtLeastOne(int32_t level) { return level < 2 ? 1 : level; }
int64_t IssuedOrNone(int64_t serial) { return serial <= 0 ? -1 : serial; }

}  // namespace

ItemModel::ItemModel(std::string id, int32_t count, int32_t level, ::Grade grade, int32_t amp, int64_t serial)
    : Id(std::move(id)), Count(count), Level(AtLeastOne(level)), Grade(grade), Amp(amp), Serial(IssuedOrNone(serial)) {}

// Copying normalizes again: a default entry with Level 0 and Serial 0 copies as Level 1 and Serial
// -1. Assignment keeps the values as they are.
ItemModel::ItemModel(const ItemModel& other)
    : ItemModel(other.Id, other.Count, other.Level, other.Grade, other.Amp, other.Serial) {}

std::string ItemModel::ToString() const { return "[" + Id + ":" + platform::EnumToString(Grade) + "]"; }

std::string ItemModel::ToUserLog() const { return Grade < ::Grade::Epic_2 ? std::string() : ToString(); }
