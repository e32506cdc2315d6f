#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::DB {

// The operator's version document of one environment; read only.
class ServerVersion : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Version";

    // The environment's ServerType name; the document id.
    std::string ServerType;
    bool IsMaintenance = false;
    // Major, minor and patch joined by dots.
    std::string Version;
    std::string VersionIOS;
    bool ReviewTutorialDone = false;

    std::string GetMainKey() const override { return ServerType; }
    std::string MainKeyName() const override { return "ServerType"; }
    std::string GetToString() const override { return "QARVO.Model.DB.ServerVersion"; }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("ServerType", &ServerVersion::ServerType), Member("IsMaintenance", &ServerVersion::IsMaintenance),
                          Member("Version", &ServerVersion::Version), Member("VersionIOS", &ServerVersion::VersionIOS),
                          Member("ReviewTutorialDone", &ServerVersion::ReviewTutorialDone)};
    }
};

}  // namespace QARVO::Model::DB
