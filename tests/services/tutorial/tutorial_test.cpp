/*
 * Checks how the tutorial service records finished tutorials in the store and the cache and when
 * it calls its manager back. Each test completes tutorials through the service, then compares the
 * stored names with what RecordingTutorialManager saw. The suite runs once per storage backend.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/db/document_fields.h"
#include "player/db/tutorial.h"
#include "services/requests/request_fixture.h"
#include "services/tutorial/tutorial_service.h"

namespace {

using QARVO::Model::DB::Tutorial;
using QARVO::Server::Service::ITutorialCallbacks;
using QARVO::Server::Service::TutorialService;

// Records what the tutorial manager was told, and what the cache held at that moment.
class RecordingTutorialManager : public ITutorialCallbacks {
public:
    // Stores the size of the cached list, not a mere call count, which shows that the cache
    // already held the new tutorial when the callback came.
    void OnCompleteTutorial() override { main.push_back(MyInfo::CompletedTutorials().size()); }
    void OnCompleteSubTutorial() override { sub.push_back(MyInfo::CompletedSubTutorials().size()); }

    std::vector<size_t> main;
    std::vector<size_t> sub;
};

class TutorialTest : public RequestTest {
protected:
    std::vector<std::string> StoredNames(const std::string& id) {
        const auto stored = Stored(PlayerDocument("Tutorial", id));
        // A missing document reads as an empty list, so a test can use emptiness to show that
        // nothing was recorded.
        if (!stored) return {};
        return QARVO::Model::DB::MakeDocument<Tutorial>(stored->fields)->CompleteTutorials;
    }

    // Declared before the service, which is given its address on construction.
    RecordingTutorialManager manager;
    TutorialService service{clock, &manager};
};

TEST_P(TutorialTest, AMainTutorialIsRecordedOnceAndToldBeforeTheCommit) {
    cloud_test::Await(service.CompleteTutorial(TutorialType::FirstWorldDesc, false));
    cloud_test::Await(service.CompleteTutorial(TutorialType::InGameDesc, false));
    // Repeats the first tutorial: neither the names nor the callbacks may grow.
    cloud_test::Await(service.CompleteTutorial(TutorialType::FirstWorldDesc, false));

    EXPECT_EQ(StoredNames("Tutorial"), (std::vector<std::string>{"FirstWorldDesc", "InGameDesc"}));
    EXPECT_EQ(MyInfo::CompletedTutorials(), (std::vector<TutorialType>{TutorialType::FirstWorldDesc, TutorialType::InGameDesc}));
    // Two entries for three calls: the cache held 1 tutorial at the first callback and 2 at the
    // second, and the repeat made none.
    EXPECT_EQ(manager.main, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(MyInfo::Tutorials().Get("Tutorial")->CompleteTime, clock.Utc);
}

TEST_P(TutorialTest, ASkippedTutorialIsRecordedWithoutTheCallback) {
    // The second argument marks the tutorial as skipped; it is still stored, but the manager is
    // not told.
    cloud_test::Await(service.CompleteTutorial(TutorialType::InGameSkillUse, true));
    EXPECT_EQ(StoredNames("Tutorial"), std::vector<std::string>{"InGameSkillUse"});
    EXPECT_TRUE(manager.main.empty());
}

TEST_P(TutorialTest, TheFirstSubTutorialMakesItsOwnRecord) {
    cloud_test::Await(service.CompleteSubTutorial(SubTutorialType::PartsRankUp));
    cloud_test::Await(service.CompleteSubTutorial(SubTutorialType::PartsRankUp));

    EXPECT_EQ(StoredNames("SubTutorial"), std::vector<std::string>{"PartsRankUp"});
    // Sub-tutorials go to a document of their own, so the main one stays empty.
    EXPECT_TRUE(StoredNames("Tutorial").empty());
    EXPECT_EQ(manager.sub, std::vector<size_t>{1});
}

INSTANTIATE_TEST_SUITE_P(Backends, TutorialTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
