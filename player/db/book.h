#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "player/db/i_db_model.h"
#include "player/db/progress.h"

namespace QARVO::Model::DB {

// The collection record of one character: its collection achievement counters by key.
class Book : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Book";
    using AchievementMap = std::map<std::string, std::shared_ptr<Progress>>;

    std::string CharacterId;
    // None on a record made without a character id.
    std::optional<AchievementMap> Achievements;

    Book() = default;
    explicit Book(std::string characterId) : CharacterId(std::move(characterId)), Achievements(AchievementMap{}) {}

    std::string GetMainKey() const override { return CharacterId; }
    std::string MainKeyName() const override { return "CharacterId"; }
    std::string GetToString() const override { return "Book => Id : " + CharacterId; }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("CharacterId", &Book::CharacterId), Member("Achievements", &Book::Achievements)};
    }
};

}  // namespace QARVO::Model::DB
