#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/vocabulary/grade.h"
#include "data/vocabulary/material_type.h"

// A count of one consumable (a material or a box), as reward bundles and costs carry it.
struct ConsumeModel {
    std::string Id;
    int32_t Count = 0;

    ConsumeModel() = default;
    ConsumeModel(std::string id, int32_t count) : Id(std::move(id)), Count(count) {}

    const std::string& Key() const { return Id; }
    // The grade of the id's material row; Common when it has none (boxes included).
    ::Grade GetGrade() const;
    // The kind of the id's material row; Undefined when it has none.
    ::MaterialType GetMaterialType() const;

    // "[mat_sc_Weapon:3]".
    std::string ToString() const;
    // Only consumables from Epic up are worth a line in the user log.
    std::string ToUserLog() const;

    friend bool operator==(const ConsumeModel&, const ConsumeModel&) = default;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &ConsumeModel::Id), Member("Count", &ConsumeModel::Count)};
    }
};
