#pragma once

#include <memory>
#include <vector>

#include "foundation/event_disp/event_record.h"
#include "foundation/event_disp/params/carried_types.h"

namespace QARVO::EventDisp {

// The current or last season's ranking list.
class OnGetRankingModelsParam : public EventParamType {
public:
    std::vector<std::shared_ptr<Model::DB::RankingModel>> RankingModels;
};

// The friend list, or the result of a friend search.
class OnGetFriendModelsParam : public EventParamType {
public:
    std::vector<std::shared_ptr<Model::DB::FriendModel>> FriendModels;
};

// The friend just added or deleted.
class OnGetFriendModelParam : public EventParamType {
public:
    std::shared_ptr<Model::DB::FriendModel> FriendModel;
};

}  // namespace QARVO::EventDisp
