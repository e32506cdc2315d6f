/*
 * Decides whether a client build may use an environment by comparing three-part version numbers.
 * CheckVersion answers at once for Dev and Alpha; for other types Check reads the version
 * document, compares, stores the review flag and lets maintenance replace a match. Malformed text
 * throws inside the coroutine and so reaches the caller as a failed task.
 */
#include "cloud/tabulon_version_check.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "cloud/model_from_document.h"
#include "cloud/tabulon_paths.h"
#include "player/db/server_version.h"

namespace QARVO::Server {
namespace {

using QARVO::VersionCheckType;

// Major, minor and patch of "a.b.c[.more]".
std::array<int32_t, 3> ParseVersion(std::string_view text) {
    std::array<int32_t, 3> numbers{};
    size_t start = 0;
    for (size_t index = 0; index < numbers.size(); ++index) {
        // start may equal the size but not pass it. For "1.2" the second part ends at 3, start
        // becomes 4 and this throws; for "1.2." the size is 4 too, so the third part is empty and
        // fails the check below.
        if (start > text.size()) {
            throw std::invalid_argument("the version \"" + std::string(text) + "\" has fewer than three parts");
        }
        const size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), numbers[index]);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size()) {
            throw std::invalid_argument("the version \"" + std::string(text) +
                                        "\" has a part that is not a whole number");
        }
        start = dot + 1;
    }
    return numbers;
}

}  // namespace

TabulonVersionCheck::TabulonVersionCheck(std::shared_ptr<CommitPipeline> pipeline, std::string clientVersion)
    : pipeline_(std::move(pipeline)), clientVersion_(std::move(clientVersion)) {}

platform::Task<VersionCheckType> TabulonVersionCheck::CheckVersion(ServerType serverType) {
    if (serverType == ServerType::Dev || serverType == ServerType::Alpha) {
        return platform::Task<VersionCheckType>::FromResult(VersionCheckType::Success);
    }
    return Check(shared_from_this(), serverType);
}

platform::Task<VersionCheckType> TabulonVersionCheck::Check(std::shared_ptr<TabulonVersionCheck> self,
                                                            ServerType serverType) {
    const auto document = co_await self->pipeline_->Get(TabulonPaths::VersionDocument(serverType));
    if (!document) co_return VersionCheckType::Unknown;
    const auto version = ModelFromDocument<Model::DB::ServerVersion>(*document);
    // Runs before the flag is stored, so that a malformed version throws with the flag still
    // unchanged.
    const VersionCheckType answer = IsServerVersionHigher(self->clientVersion_, version->Version);
    self->ReviewServerTutorialDone = version->ReviewTutorialDone;
    // Only a match gives way to maintenance: a client that needs an update is told so even while
    // the environment is down.
    if (answer == VersionCheckType::Success && version->IsMaintenance) co_return VersionCheckType::ServerMaintenance;
    co_return answer;
}

VersionCheckType TabulonVersionCheck::IsServerVersionHigher(std::string_view clientVersion,
                                                            std::string_view serverVersion) {
    const auto client = ParseVersion(clientVersion);
    const auto server = ParseVersion(serverVersion);
    // Major, then minor: whichever side is higher decides. A higher server patch still matches.
    for (size_t index = 0; index < 2; ++index) {
        if (server[index] > client[index]) return VersionCheckType::NeedUpdate;
        if (client[index] > server[index]) return VersionCheckType::ConnectReviewServer;
    }
    // Reached only when major and minor are equal. Client 1.2.3 matches server 1.2.7, while client
    // 1.2.8 is sent to the review server.
    return client[2] > server[2] ? VersionCheckType::ConnectReviewServer : VersionCheckType::Success;
}

}  // namespace QARVO::Server
