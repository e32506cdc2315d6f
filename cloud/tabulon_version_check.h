#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cloud/commit_pipeline.h"
#include "cloud/server_type.h"
#include "cloud/version_check_type.h"
#include "platform/async/task.h"

namespace QARVO::Server {

// Tells the start-up whether this build may use an environment, by comparing its version text with
// the environment's version document "Version"/{type}. Main thread only.
//
// Lifetime: held by shared_ptr; a check under way keeps it alive until its read completes.
class TabulonVersionCheck : public std::enable_shared_from_this<TabulonVersionCheck> {
public:
    // `clientVersion` is this build's major.minor.patch.
    TabulonVersionCheck(std::shared_ptr<CommitPipeline> pipeline, std::string clientVersion);

    // The review-tutorial flag of the last version document read; false until one is read.
    bool ReviewServerTutorialDone = false;

    // Dev and Alpha answer Success without reading. Otherwise: Unknown without a version document,
    // else the comparison, with ServerMaintenance in place of Success while the environment is
    // under maintenance. A version text of the wrong shape fails the task (std::invalid_argument),
    // as does a failed read; the flag above is then unchanged.
    platform::Task<QARVO::VersionCheckType> CheckVersion(ServerType serverType);

    // NeedUpdate when the server's major or minor number is higher, ConnectReviewServer when the
    // client's major, minor or patch number is higher (the first difference decides), else Success.
    // Only the first three parts count; fewer parts, or a part that is not a whole number, throws
    // std::invalid_argument.
    static QARVO::VersionCheckType IsServerVersionHigher(std::string_view clientVersion,
                                                         std::string_view serverVersion);

private:
    static platform::Task<QARVO::VersionCheckType> Check(std::shared_ptr<TabulonVersionCheck> self,
                                                         ServerType serverType);

    std::shared_ptr<CommitPipeline> pipeline_;
    std::string clientVersion_;
};

}  // namespace QARVO::Server
