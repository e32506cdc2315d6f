#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "data/battle_records/data_sets/data_set_record.h"
#include "data/json/json_member.h"

// An effect the battle can play by id: the asset keys of its visual template (label "effect") and of
// its audio template. A key that is empty or blank has no such part; with both so, it plays nothing.
class EffectData : public DataSetRecord<CreateDataType::Effect> {
public:
    class EffectKey {
    public:
        static constexpr std::string_view kJsonTypeName = "EffectData+EffectKey";

        std::string Visual;
        std::string Audio;

        EffectKey() = default;
        EffectKey(std::string visual, std::string audio) : Visual(std::move(visual)), Audio(std::move(audio)) {}

        // "EffectKey : Visual = v, Audio = a"
        std::string ToString() const { return "EffectKey : Visual = " + Visual + ", Audio = " + Audio; }

        static constexpr auto JsonMembers() {
            return std::tuple{Member("Visual", &EffectKey::Visual), Member("Audio", &EffectKey::Audio)};
        }
    };

    std::optional<EffectKey> FXKey;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(), std::tuple{Member("FXKey", &EffectData::FXKey)});
    }
};
