#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"
#include "data/records/id_int_key_data.h"
#include "data/records/record_hooks.h"
#include "data/records/string_key_data.h"
#include "data/static_data/shortcut_info.h"
#include "data/vocabulary/grade.h"
#include "data/vocabulary/item_type.h"
#include "data/vocabulary/material_type.h"
#include "data/vocabulary/row_contracts.h"
#include "foundation/locale/code_locale.h"

namespace QARVO::StaticData {

class FixedRewardInfo;
class RandomRewardInfo;

// A stackable good the player owns as a count: a material (scroll, key, ticket, soul, coin) or a
// box. The bag, reward cells, shop and growth rules look these rows up by the consumable's id.
class ConsumeInfo : public StringKeyData, public IHasNameDesc, public IHasComment, public IGrade, public IPostProcessable {
public:
    std::string Comment;
    ::MaterialType MaterialType = ::MaterialType::Undefined;
    uint8_t Ordering = 0;
    ::Grade Grade = ::Grade::Undefined;
    // Nothing in the game reads it.
    bool IsPublic = true;
    // Not read from the table; nothing fills it.
    std::vector<ShortcutInfo> ShortcutInfos;

    virtual std::string Name() const = 0;
    virtual std::string Desc() const = 0;
    virtual ::ItemType ItemType() const = 0;

    Locale GetName() const override { return Locale(Name()); }
    Locale GetDesc() const override { return Locale(Desc()); }
    std::optional<std::string> GetComment() const override { return Comment; }
    ::Grade GetGrade() const override { return Grade; }
    void SetGrade(::Grade grade) override { Grade = grade; }
    // The code text naming the consumable's item kind.
    CodeLocale GetTypeLocale() const;
    bool HaveShortcut() const { return !ShortcutInfos.empty(); }
    void PostProcess() override {}

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("Comment", &ConsumeInfo::Comment), Member("MaterialType", &ConsumeInfo::MaterialType),
                                         Member("Ordering", &ConsumeInfo::Ordering), Member("Grade", &ConsumeInfo::Grade),
                                         Member("IsPublic", &ConsumeInfo::IsPublic)});
    }
};

// A material. Param "Character_" + a character id ties it to that character (its soul).
class MaterialInfo : public ConsumeInfo {
public:
    std::string Param;

    std::string Name() const override { return "Data_MaterialInfo_" + Key() + "_Name"; }
    std::string Desc() const override { return "Data_MaterialInfo_" + Key() + "_Desc"; }
    ::ItemType ItemType() const override { return ::ItemType::Material; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ConsumeInfo::JsonMembers(), std::tuple{Member("Param", &MaterialInfo::Param)});
    }
};

// A box, opened on the spot when a reward grants it: its fixed reward and one draw of its random
// box take its place.
class BoxInfo : public ConsumeInfo, public IVerifiable {
public:
    std::string FixedRewardId;
    std::string RandomRewardId;
    const StaticData::FixedRewardInfo* FixedRewardInfo = nullptr;
    const StaticData::RandomRewardInfo* RandomRewardInfo = nullptr;

    std::string Name() const override { return "Data_BoxInfo_" + Key() + "_Name"; }
    std::string Desc() const override { return "Data_BoxInfo_" + Key() + "_Desc"; }
    ::ItemType ItemType() const override { return ::ItemType::Box; }

    // The log names the box, not the missing reward.
    bool Verify(std::string& log) const override;
    void PostProcess() override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ConsumeInfo::JsonMembers(), std::tuple{Member("FixedRewardId", &BoxInfo::FixedRewardId),
                                                                    Member("RandomRewardId", &BoxInfo::RandomRewardId)});
    }
};

// A navigation target of a consumable by number. No table of it is loaded.
class ConsumeShortcutInfo : public IdIntKeyData {
public:
    ::ShortcutInfo ShortcutInfo;

    int32_t SubId() const { return SubKey; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IdIntKeyData::JsonMembers(), std::tuple{Member("SubId", &IdIntKeyData::SubKey),
                                                                     Member("ShortcutInfo", &ConsumeShortcutInfo::ShortcutInfo)});
    }
};

}  // namespace QARVO::StaticData
