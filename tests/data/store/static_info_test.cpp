/*
 * Runs the store through its whole life: taking in the data sets and resources, loading the tables
 * over several frames, the post-load step, failure and teardown. A test first writes its content,
 * then installs the asset service so the store can read it, then calls InitInfo, and only after
 * that starts the load routine. Frames advance only when the test runs the loop, so it can look at
 * the store between the start of a load and its end. Failures are checked in the exception text,
 * in the store's LoadFailure and in the log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/battle_records/data_sets/data_set_containers.h"
#include "data/battle_records/tuning/game_logic_info.h"
#include "data/records/record_hooks.h"
#include "data/records/string_key_data.h"
#include "data/static_data/test_store.h"
#include "data/store/static_info.h"
#include "data/support/design_content.h"
#include "data/tables/design_data_error.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "support/temporary_folder.h"
#include "support/test_settings.h"

namespace {

// The packed resources come from this folder: one folder for
// the whole program, written before any test loads a resource.
void PrepareResources() {
    // Static, so the folder lasts until the program exits and serves every test that reads from
    // it.
    static const test_support::TemporaryFolder folder;
    // The initializer of a static local runs once, so later calls from SetUp neither rewrite the
    // files nor install the root again.
    static const bool prepared = [] {
        const std::filesystem::path& root = folder.Path();
        std::filesystem::create_directories(root / "Resources");
        // Leaves out the other settings of the asset, so a test can see that those keep their
        // defaults.
        std::ofstream(root / "Resources" / "GameLogicInfo.asset") << R"({"WaveStartCountDownTime": 3.0, "DamageFont": {"MaxCount": 40}})";
        // GoldGain is empty on purpose of the sound list test, which expects no entry for it.
        std::ofstream(root / "Resources" / "UISoundInfo.asset")
            << R"({"ButtonClick": "sfx_click", "PurchaseSound": "sfx_buy", "GoldGain": "", "RuneGain": "sfx_rune"})";
        std::ofstream(root / "Resources" / "banword.txt") << "Darn\n";
        test_support::InstallContentRoot(root);
        return true;
    }();
    static_cast<void>(prepared);
}

// A small row type for a table of the tests' own. Its Sound field lets the JSON decide whether
// Verify passes; rows that omit it are sound.
class RewardRow : public StringKeyData, public IVerifiable {
public:
    bool Sound = true;
    bool Verify(std::string& log) const override {
        log.clear();
        if (!Sound) log = "key is not in FixedRewardInfo. FixedRewardId: none";
        return Sound;
    }
    static constexpr auto JsonMembers() {
        // The base type's members have to be joined in, or the Id would not be read from the JSON.
        return std::tuple_cat(StringKeyData::JsonMembers(), std::tuple{Member("Sound", &RewardRow::Sound)});
    }
};

class StaticInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before any asset is loaded, since the resources are read from the folder it
        // installs.
        PrepareResources();
        WriteDataSets({});
    }

    // Every container, empty unless given.
    void WriteDataSets(const std::map<std::string, std::string>& given) {
        // Every container is written on each call, so one that an earlier call filled and this one
        // omits becomes empty again. The new text reaches the store only after the asset service
        // is installed again.
        for (const char* container : DesignContent::kDataSetContainers) {
            auto found = given.find(container);
            content.Data(container, found == given.end() ? R"({"Datas": []})" : found->second);
        }
    }

    // The store's own tables load empty, so each test sees only the rows it writes.
    StaticInfo& InitStore() {
        // This first install serves the data sets that InitInfo reads. The table files cannot be
        // written yet, because the table names are known only once InitInfo has registered them.
        EXPECT_TRUE(content.InstallAssetService(loop));
        StaticInfo& store = StaticInfo::Instance();
        store.InitInfo();
        // Gives each registered table an empty array. A RewardRow file written by the test
        // beforehand is left alone, since that table is registered only after this function
        // returns.
        for (const IKeyValueInfo* table : store.RegisteredTables()) content.Excel(table->TableName(), "[]");
        // The second install makes the table files just written available to the load.
        EXPECT_TRUE(content.InstallAssetService(loop));
        return store;
    }

    // done is set whether the load succeeds or fails; failure stays empty unless an exception
    // ended it.
    struct LoadRun {
        bool done = false;
        std::string failure;
    };

    // Starts the store's load routine, yielded from a routine of the test's own.
    std::shared_ptr<LoadRun> StartLoad(StaticInfo& store) {
        // Shared between the test and the routine, so the result stays valid for whichever of them
        // lasts longer.
        auto run = std::make_shared<LoadRun>();
        auto& host = platform::SceneObject::Create("loader").AddComponent<platform::Component>();
        host.StartRoutine([run, &store]() -> platform::FrameRoutine {
            try {
                // The store's routine runs as a nested one. An exception that ends it comes out at
                // this point, is kept as text, and the outer routine still reaches the line that
                // sets done.
                co_yield store.InitExcelData();
            } catch (const std::exception& error) {
                run->failure = error.what();
            }
            run->done = true;
        });
        return run;
    }

    std::vector<std::string> CharacterIds(const StaticInfo& store) {
        const auto keys = store.Characters().Keys();
        return std::vector<std::string>(keys.begin(), keys.end());
    }

    platform::GameLoop loop;
    DesignContent content;
};

// Four entries go in and two come out: the null and the NonPublic record are skipped, and the
// others keep their order. ItemKeys is checked after PostInit, which is what fills it.
TEST_F(StaticInfoTest, DataSetsAreTakenInByIdLeavingOutNullAndNonPublicRecords) {
    WriteDataSets({{"CharacterInfo",
                    R"({"Datas": [{"Id": "chara_a"}, {"Id": "chara_hidden", "NonPublic": true}, null, {"Id": "chara_b"}]})"}});
    StaticInfo& store = InitStore();
    store.PostInit();
    EXPECT_EQ(CharacterIds(store), (std::vector<std::string>{"chara_a", "chara_b"}));
    EXPECT_EQ(store.ItemKeys(), (std::unordered_set<std::string>{"chara_a", "chara_b"}));
}

// Three records give two ids. The lookup by id holds the second slime, while the plain record list
// keeps all 3.
TEST_F(StaticInfoTest, ARepeatedIdKeepsTheLaterRecordWhileBothStayInTheRecordList) {
    WriteDataSets({{"MonsterInfo", R"({"Datas": [{"Id": "slime", "Comment": "first"}, {"Id": "bat"}, {"Id": "slime", "Comment": "second"}]})"}});
    StaticInfo& store = InitStore();
    ASSERT_NE(store.Monsters().Find("slime"), nullptr);
    EXPECT_EQ((*store.Monsters().Find("slime"))->Comment, "second");
    EXPECT_EQ(store.Monsters().Size(), 2u);
    EXPECT_EQ(store.ScriptableKeyDatas().size(), 3u);
}

TEST_F(StaticInfoTest, ASecondInitInfoKeepsNothingOfTheFirst) {
    WriteDataSets({{"CharacterInfo", R"({"Datas": [{"Id": "chara_a"}, {"Id": "chara_b"}]})"}});
    StaticInfo& store = InitStore();
    WriteDataSets({{"CharacterInfo", R"({"Datas": [{"Id": "chara_c"}]})"}});
    // Without a new install the store would read the earlier data sets again.
    ASSERT_TRUE(content.InstallAssetService(loop));
    store.InitInfo();
    EXPECT_EQ(CharacterIds(store), (std::vector<std::string>{"chara_c"}));
    EXPECT_EQ(store.ScriptableKeyDatas().size(), 1u);
}

// The indexes point into the rows of the tables a second load replaces.
TEST_F(StaticInfoTest, ASecondInitInfoDropsTheIndexesOfTheFirst) {
    StaticInfo& store = InitStore();
    TestStore::AddRows(store.MainStatInfo, R"([{"Id": "Belt", "Grade": "Common"}])");
    store.PostInit();
    // Makes sure the index held something, so that finding it empty afterwards proves the second
    // InitInfo cleared it.
    ASSERT_EQ(store.MainStatInfos().Size(), 1u);
    store.InitInfo();
    EXPECT_TRUE(store.MainStatInfos().Empty());
}

// A null text stands for a container whose file is missing.
struct DataSetFailure {
    const char* container;
    const char* text;
    const char* message;
};

class StaticInfoDataSetFailureTest : public StaticInfoTest, public ::testing::WithParamInterface<DataSetFailure> {};

TEST_P(StaticInfoDataSetFailureTest, ADataSetThatCannotBeTakenInFailsInitInfoNamingIt) {
    if (GetParam().text == nullptr) {
        // SetUp has already written an empty file for every container, so the missing one has to
        // be taken away.
        content.Remove(std::string("data/") + GetParam().container + ".asset");
    } else {
        WriteDataSets({{GetParam().container, GetParam().text}});
    }
    ASSERT_TRUE(content.InstallAssetService(loop));
    // InitInfo is called inside the try below rather than through InitStore, because here the call
    // itself is expected to throw.
    StaticInfo& store = StaticInfo::Instance();
    platform::ScopedLogCapture log;
    try {
        store.InitInfo();
        ADD_FAILURE() << "should fail";
    } catch (const DesignDataError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
        EXPECT_EQ(error.Table(), GetParam().container);
    }
    // The same failure has to be available after the exception is gone, both in the store and in
    // the log.
    ASSERT_TRUE(store.LoadFailure().has_value());
    EXPECT_EQ(store.LoadFailure()->Message, GetParam().message);
    EXPECT_TRUE(log.Contains(GetParam().message));
}

// Record and Datas positions count from 0, so the entry without an Id in the second case is record
// 1 although it comes second.
INSTANTIATE_TEST_SUITE_P(
    Containers, StaticInfoDataSetFailureTest,
    ::testing::Values(DataSetFailure{"WaveInfo", nullptr, "Resource load failed : WaveInfo"},
                      DataSetFailure{"CharacterInfo", R"({"Datas": [{"Id": "chara_a"}, {"Comment": "no id"}]})",
                                     "CharacterInfo: record 1: the row has no Id"},
                      DataSetFailure{"EffectInfo", R"({"Datas": [{"Id": 5}]})",
                                     "EffectInfo: Datas[0].Id: expected a string, found an integer"}));

TEST_F(StaticInfoTest, TheResourcesAreLoadedAndTheInterfaceSoundsListedByContext) {
    StaticInfo& store = InitStore();
    ASSERT_NE(store.GameLogicInfo, nullptr);
    EXPECT_EQ(store.GameLogicInfo->WaveStartCountDownTime, 3.0f);
    EXPECT_EQ(store.GameLogicInfo->DamageFont.MaxCount, 40);
    // The asset has no such member, so the value set by the type itself remains.
    EXPECT_EQ(store.GameLogicInfo->EventActionSummonMonsterInvincibleSeconds, 0.2f) << "kept when the asset omits it";
    ASSERT_NE(store.UISoundInfo, nullptr);
    ASSERT_NE(store.UISoundInfo->SoundList.Find("Lobby"), nullptr);
    // The list is in alphabetical order, not in the order of the asset, which names sfx_click
    // first. The empty GoldGain is left out.
    EXPECT_EQ(*store.UISoundInfo->SoundList.Find("Lobby"), (std::vector<std::string>{"sfx_buy", "sfx_click", "sfx_rune"}));
    // A context without sounds has no entry at all, so callers must expect null and not an empty
    // list.
    EXPECT_EQ(store.UISoundInfo->SoundList.Find("GamePlay"), nullptr);
    ASSERT_NE(store.BanWordInfo, nullptr);
    // The word is found inside a longer text, and the line break that ends it in the file is not
    // part of it.
    EXPECT_TRUE(store.BanWordInfo->Contains("Darn it"));
}

TEST_F(StaticInfoTest, TheLoadRoutineFillsEveryRegisteredTableThenRunsThePostLoadStep) {
    WriteDataSets({{"CharacterInfo", R"({"Datas": [{"Id": "chara_a"}]})"}});
    // Written before InitStore so that its second install includes this file.
    content.Excel("RewardRow", R"([{"Id": "gold"}, {"Id": "jewel"}])");
    StaticInfo& store = InitStore();
    std::unique_ptr<KeyValueInfo<std::string, RewardRow>> rewards;
    // Registering after InitInfo and before the load is enough for the table to be filled along
    // with the store's own.
    store.Register(rewards);
    // The flag is true before anything has been loaded, so on its own it does not prove that
    // tables hold data. It turns false when a load starts and stays false if that load fails.
    EXPECT_TRUE(store.IsInitialized()) << "before any load";
    auto run = StartLoad(store);
    // No frame has run yet: starting the routine already carries it to its first wait.
    EXPECT_FALSE(store.IsInitialized()) << "during the load";
    EXPECT_TRUE(store.ItemKeys().empty()) << "the post-load step waits for every table";
    ASSERT_TRUE(DesignContent::RunUntil(loop, [&] { return run->done; }));
    EXPECT_EQ(run->failure, "");
    EXPECT_TRUE(store.IsInitialized());
    EXPECT_EQ(rewards->Count(), 2);
    // The table can also be found by its row type, and the entry is the same object the test
    // holds.
    EXPECT_EQ(store.KeyValueInfosByType().at(typeid(RewardRow)), rewards.get());
    EXPECT_EQ(store.ItemKeys().count("chara_a"), 1u);
}

// The test's own table is registered last and is by far the largest, so its parse outlasts the first
// pass and its rows are filed in the pass that completes the load. On a loaded machine either can fail
// to hold (the main thread held up until the parse is done, a worker held up until a small table
// finishes later still), so the load runs up to five times: one run must show the step exactly one
// frame after a filing pass later than the first, and none may show it before or in that pass.
TEST_F(StaticInfoTest, ThePostLoadStepRunsOneFrameAfterThePassThatCompletesTheLoad) {
    const int kRows = 5000;
    std::string rows = "[";
    for (int index = 0; index < kRows; ++index) rows += (index ? "," : "") + std::string(R"({"Id": "r)") + std::to_string(index) + R"("})";
    bool oneFrameAfter = false;
    for (int attempt = 0; attempt < 5 && !oneFrameAfter; ++attempt) {
        content.Excel("RewardRow", rows + "]");
        StaticInfo& store = InitStore();
        std::unique_ptr<KeyValueInfo<std::string, RewardRow>> rewards;
        store.Register(rewards);
        auto run = StartLoad(store);
        int frame = 0;
        int filedFrame = -1;
        int initializedFrame = -1;
        // The condition doubles as a probe. Each call notes the first frame in which rows are
        // present and the first in which the store reports itself finished, then counts on.
        ASSERT_TRUE(DesignContent::RunUntil(loop, [&] {
            if (rewards->Count() > 0 && filedFrame < 0) filedFrame = frame;
            if (store.IsInitialized() && initializedFrame < 0) initializedFrame = frame;
            ++frame;
            return run->done;
        }));
        EXPECT_EQ(run->failure, "");
        ASSERT_GE(filedFrame, 0);
        // This must hold in every attempt, however loaded the machine is; only the exact distance
        // of one frame may be missed and tried again.
        ASSERT_GT(initializedFrame, filedFrame) << "never before or in the pass that files the last rows";
        // Rows seen in frame 3 and the finished flag in frame 4 would count. Rows already present
        // in frame 0 do not, as the load then did not outlast its first pass.
        oneFrameAfter = filedFrame >= 1 && initializedFrame == filedFrame + 1;
    }
    EXPECT_TRUE(oneFrameAfter);
}

// The second routine ends before any frame has run and does not disturb the first, which goes on
// to file its row once: the count is 1, not 2.
TEST_F(StaticInfoTest, ALoadStartedWhileAnotherRunsEndsAtOnce) {
    content.Excel("RewardRow", R"([{"Id": "gold"}])");
    StaticInfo& store = InitStore();
    std::unique_ptr<KeyValueInfo<std::string, RewardRow>> rewards;
    store.Register(rewards);
    auto first = StartLoad(store);
    auto second = StartLoad(store);
    EXPECT_TRUE(second->done);
    EXPECT_FALSE(first->done);
    ASSERT_TRUE(DesignContent::RunUntil(loop, [&] { return first->done; }));
    EXPECT_EQ(rewards->Count(), 1);
}

// message is matched as the start of the failure text, and key is empty when the failure is not
// tied to a row with an id.
struct TableFailure {
    const char* name;
    const char* text;
    const char* message;
    const char* key;
};

class StaticInfoTableFailureTest : public StaticInfoTest, public ::testing::WithParamInterface<TableFailure> {};

TEST_P(StaticInfoTableFailureTest, AFailedLoadIsReportedWithItsTableAndLeavesTheStoreUnfinished) {
    // Without a text the file is not written, which makes the table's resource missing. This has
    // to happen before InitStore installs the content.
    if (GetParam().text != nullptr) content.Excel("RewardRow", GetParam().text);
    StaticInfo& store = InitStore();
    std::unique_ptr<KeyValueInfo<std::string, RewardRow>> rewards;
    store.Register(rewards);
    platform::ScopedLogCapture log;
    auto run = StartLoad(store);
    ASSERT_TRUE(DesignContent::RunUntil(loop, [&] { return run->done; }));
    // Only the start is compared, because the message for the unsound record continues with the
    // table's full type, the key and the log.
    EXPECT_EQ(run->failure.rfind(GetParam().message, 0), 0u) << run->failure;
    ASSERT_TRUE(store.LoadFailure().has_value());
    EXPECT_EQ(store.LoadFailure()->Table, "RewardRow");
    // value_or lets an absent key compare equal to the empty one in the cases.
    EXPECT_EQ(store.LoadFailure()->Key.value_or(""), GetParam().key);
    EXPECT_TRUE(log.Contains(GetParam().message));
    EXPECT_FALSE(store.IsInitialized());

    // A failed load is not retried. The later routine ends at once and reports no failure of its
    // own, so a caller has to look at LoadFailure to learn of the first.
    auto later = StartLoad(store);
    EXPECT_TRUE(later->done) << "a load after a failed one ends at once";
    EXPECT_EQ(later->failure, "");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, StaticInfoTableFailureTest,
    ::testing::Values(TableFailure{"missing", nullptr, "Resource load failed : RewardRow", ""},
                      TableFailure{"null text", "null", "RewardRow: the table text is JSON null", ""},
                      TableFailure{"null row", R"([null])", "RewardRow: row 0: the row is null", ""},
                      TableFailure{"unsound record", R"([{"Id": "gold"}, {"Id": "box_1", "Sound": false}])",
                                   "Verify failed, KeyValueInfo<string,", "box_1"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so null text
        // becomes null_text.
        std::string name = info.param.name;
        for (char& c : name) c = (c == ' ') ? '_' : c;
        return name;
    });

TEST_F(StaticInfoTest, UnInitLeavesAFreshEmptyStoreForTheNextAccess) {
    WriteDataSets({{"CharacterInfo", R"({"Datas": [{"Id": "chara_a"}]})"}});
    StaticInfo& store = InitStore();
    ASSERT_EQ(store.Characters().Size(), 1u);
    StaticInfo::UnInit();
    // Lets a frame pass after UnInit before the next access. The earlier reference is not used
    // from here on; the store has to be fetched again.
    loop.RunFrames(1, 1.0 / 60.0);
    StaticInfo& fresh = StaticInfo::Instance();
    EXPECT_EQ(fresh.Characters().Size(), 0u);
    // True for a store that has loaded nothing, in line with the state before a first load.
    EXPECT_TRUE(fresh.IsInitialized());
    EXPECT_EQ(fresh.GameLogicInfo, nullptr);
}

}  // namespace
