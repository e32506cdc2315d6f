/*
 * Checks how a client version measured against the published version document turns into one
 * answer, and when the review tutorial flag is taken over. The fixture publishes a document, a
 * fresh checker reads it, and the awaited answer is compared. Publishing has to come before the
 * check, which answers from the document it finds. The fixture tests run once for each store
 * backend; the last test compares version texts without a store.
 */
#include "cloud/tabulon_version_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "cloud/tabulon_paths.h"
#include "cloud_fixture.h"

namespace cloud_test {
namespace {

using QARVO::VersionCheckType;
using QARVO::Server::TabulonVersionCheck;

struct VersionCase {
    const char* client;
    const char* server;
    bool maintenance;
    VersionCheckType answer;
};

// Parts compare as numbers from the left: 1.9.0 is below 1.10.0 because 9 < 10, though as text it
// would sort after it. A server ahead in the first or second part asks for an update, one ahead in
// the third alone does not. A client ahead in one of the three parts is sent to the review server.
// Maintenance replaces Success but not NeedUpdate, and a fourth client part is ignored.
const VersionCase kVersionCases[] = {
    {"1.2.3", "1.2.3", false, VersionCheckType::Success},
    {"1.2.3", "1.2.9", false, VersionCheckType::Success},
    {"1.2.9", "1.2.3", false, VersionCheckType::ConnectReviewServer},
    {"1.2.3", "1.3.0", false, VersionCheckType::NeedUpdate},
    {"1.3.0", "1.2.9", false, VersionCheckType::ConnectReviewServer},
    {"1.9.9", "2.0.0", false, VersionCheckType::NeedUpdate},
    {"2.0.0", "1.9.9", false, VersionCheckType::ConnectReviewServer},
    {"1.9.0", "1.10.0", false, VersionCheckType::NeedUpdate},
    {"1.2.3", "1.2.3", true, VersionCheckType::ServerMaintenance},
    {"1.2.3", "1.3.0", true, VersionCheckType::NeedUpdate},
    {"1.2.3.7", "1.2.3", false, VersionCheckType::Success},
};

class VersionCheckTest : public CloudTest {
protected:
    std::shared_ptr<TabulonVersionCheck> CheckFor(const std::string& client) {
        return std::make_shared<TabulonVersionCheck>(SharedPipeline(), client);
    }
    void PublishVersion(ServerType serverType, const std::string& version, bool maintenance, bool reviewTutorialDone) {
        WriteElsewhere(QARVO::Server::TabulonPaths::VersionDocument(serverType),
                       {{"ServerType", std::string(platform::EnumName(serverType))},
                        {"Version", version},
                        {"IsMaintenance", maintenance},
                        {"ReviewTutorialDone", reviewTutorialDone}});
    }
};

TEST_P(VersionCheckTest, EveryRowOfTheVersionTableGetsItsAnswer) {
    for (const auto& c : kVersionCases) {
        SCOPED_TRACE(std::string("client ") + c.client + ", server " + c.server +
                     (c.maintenance ? ", maintenance" : ""));
        PublishVersion(ServerType::Live, c.server, c.maintenance, false);
        EXPECT_EQ(Await(CheckFor(c.client)->CheckVersion(ServerType::Live)), c.answer);
    }
}

TEST_P(VersionCheckTest, AVersionOfTheWrongShapeFailsTheCheckAndKeepsTheFlag) {
    // The published flag is true, so finding it false after the failure shows that it is not taken
    // from a document whose version does not parse.
    PublishVersion(ServerType::Live, "1.2", false, true);
    auto check = CheckFor("1.2.3");
    FailureOf<std::invalid_argument>(check->CheckVersion(ServerType::Live));
    EXPECT_FALSE(check->ReviewServerTutorialDone);
    PublishVersion(ServerType::Live, "1.2.3", false, true);
    FailureOf<std::invalid_argument>(CheckFor("1.2")->CheckVersion(ServerType::Live));
}

TEST_P(VersionCheckTest, TheReviewFlagIsTakenWhateverTheAnswer) {
    PublishVersion(ServerType::Review, "1.3.0", false, true);
    auto check = CheckFor("1.2.3");
    EXPECT_EQ(Await(check->CheckVersion(ServerType::Review)), VersionCheckType::NeedUpdate);
    EXPECT_TRUE(check->ReviewServerTutorialDone);
}

TEST_P(VersionCheckTest, AnEnvironmentWithoutAVersionDocumentIsUnknownAndDevNeedsNone) {
    auto check = CheckFor("1.2.3");
    EXPECT_EQ(Await(check->CheckVersion(ServerType::Live)), VersionCheckType::Unknown);
    EXPECT_EQ(Await(check->CheckVersion(ServerType::Dev)), VersionCheckType::Success);
    EXPECT_EQ(Await(check->CheckVersion(ServerType::Alpha)), VersionCheckType::Success);
    EXPECT_FALSE(check->ReviewServerTutorialDone);
}

INSTANTIATE_TEST_SUITE_P(Stores, VersionCheckTest, ::testing::ValuesIn(AllBackends()), BackendName);

TEST(VersionComparison, PartsThatAreNotWholeNumbersAreRefused) {
    // Each text is tried on both sides. "1.2.3a" starts with a usable number, so a parser that
    // stops at the first odd character would let it through.
    for (const char* bad : {"1.2", "1..3", "1.2.x", "", "1.2.3a", "v1.2.3"}) {
        EXPECT_THROW(TabulonVersionCheck::IsServerVersionHigher(bad, "1.2.3"), std::invalid_argument) << bad;
        EXPECT_THROW(TabulonVersionCheck::IsServerVersionHigher("1.2.3", bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace cloud_test
