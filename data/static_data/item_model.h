#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/vocabulary/grade.h"

// One entry of items in a reward bundle: a stack of a stackable item, or one piece of gear or a
// character with its own level, grade, amplification and serial. Entries are shared objects: a
// merge that stacks onto an entry changes that object for every list holding it.
class ItemModel {
public:
    std::string Id;
    int32_t Count = 0;
    int32_t Level = 0;
    ::Grade Grade = ::Grade::Undefined;
    int32_t Amp = 0;
    int64_t Serial = 0;

    ItemModel() = default;
    // A level below 2 becomes 1; a serial of 0 or less becomes -1 (none issued yet).
    ItemModel(std::string id, int32_t count, int32_t level, ::Grade grade, int32_t amp, int64_t serial);
    ItemModel(const ItemModel& other);
    ItemModel& operator=(const ItemModel& other) = default;

    const std::string& Key() const { return Id; }
    // Stores the serial as given; the reward service uses it when it issues serials.
    void SetSerial(int64_t serial) { Serial = serial; }

    // "[Eq_Parts_Blade:Rare]": the id and the grade, not the count.
    std::string ToString() const;
    // Only gear from Epic_2 up is worth a line in the user log.
    std::string ToUserLog() const;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &ItemModel::Id),       Member("Count", &ItemModel::Count),
                          Member("Level", &ItemModel::Level), Member("Grade", &ItemModel::Grade),
                          Member("Amp", &ItemModel::Amp),     Member("Serial", &ItemModel::Serial)};
    }
};
