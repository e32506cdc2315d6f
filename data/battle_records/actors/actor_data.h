#pragma once

#include <tuple>

#include "data/battle_records/effects/effect_element.h"
#include "data/battle_records/moves/move_info.h"
#include "data/json/json_member.h"
#include "data/records/id_comment_data.h"

// What every actor record has: its walk along the map path (move speed and flags) and its effect
// sequences.
class ActorData : public IDCommentData {
public:
    PathMoveInfo MoveInfo;
    ::ActorEffectInfo ActorEffectInfo;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IDCommentData::JsonMembers(),
                              std::tuple{ReadOnly("DataType", &IDCommentData::DataType), Member("MoveInfo", &ActorData::MoveInfo),
                                         Member("ActorEffectInfo", &ActorData::ActorEffectInfo)});
    }

protected:
    ActorData() = default;
    ActorData(const ActorData&) = default;
    ActorData& operator=(const ActorData&) = default;
};
