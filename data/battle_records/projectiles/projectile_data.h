#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "data/battle_records/common/live_object_text.h"
#include "data/battle_records/data_sets/data_set_record.h"
#include "data/battle_records/projectiles/projectile_info.h"
#include "data/json/json_member.h"

// A projectile of the projectile data set, built from ProjectileJson when the record is read.
class ProjectileData : public DataSetRecord<CreateDataType::Projectile>, public LiveObjectText<::ProjectileInfo> {
public:
    // Lifetime: owned by the record, which the store keeps for the run.
    std::unique_ptr<::ProjectileInfo> ProjectileInfo = std::make_unique<::ProjectileInfo>();
    std::string ProjectileJson;

    ProjectileData() = default;
    // Copies the text and, when the source has an object, builds one of its own from it, named after
    // this record.
    ProjectileData(const ProjectileData& other)
        : DataSetRecord(other), LiveObjectText(other), ProjectileInfo(CopyLiveObject(other.ProjectileInfo.get(), other.ProjectileJson, other.Id)),
          ProjectileJson(other.ProjectileJson) {}

    void OnBeforeSerialize() { ProjectileJson = WriteLiveObject(ProjectileInfo.get()); }
    void OnAfterDeserialize() { ProjectileInfo = ReadLiveObject(ProjectileJson); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(), std::tuple{Member("ProjectileJson", &ProjectileData::ProjectileJson)});
    }
};
