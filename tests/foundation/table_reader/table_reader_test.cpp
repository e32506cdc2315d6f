/*
 * Checks the table readers: JsonReader parsing enum lists directly and as a task, ReaderFactory
 * failing for a table that isn't cached, and LineTextReader splitting text and failing on a
 * missing resource. Direct calls throw their errors, while asynchronous ones return a faulted
 * task. Tests that wait for a task bind the main thread first and drain it until the task
 * completes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/table_reader/json_reader.h"
#include "foundation/table_reader/line_text_reader.h"
#include "foundation/table_reader/reader_factory.h"
#include "platform/async/main_thread.h"
#include "platform/locale/system_language.h"

namespace QARVO::StaticData {
// Only the type's name matters here: without its namespace it becomes the last part of
// excel/ProductInfo in the error text.
struct ProductInfo {};
}  // namespace QARVO::StaticData

namespace {

using Languages = std::vector<platform::SystemLanguage>;

TEST(JsonReader, ReadsNamesOrNumbersAndReplacesItsText) {
    JsonReader<Languages, platform::SystemLanguage> reader;
    EXPECT_EQ(reader.Read(R"(["Korean", 10])"), (Languages{platform::SystemLanguage::Korean, platform::SystemLanguage::English}));
    reader.Read("[22]");
    platform::MainThread::BindToCurrentThread();
    // ReadAsync takes no text; it parses what the last Read was given, here [22], and not the
    // earlier list.
    auto parsed = reader.ReadAsync();
    ASSERT_TRUE(platform::MainThread::DrainUntil([&] { return parsed.IsCompleted(); }, std::chrono::seconds(5)));
    EXPECT_EQ(parsed.Result(), Languages{platform::SystemLanguage::Japanese});
    EXPECT_THROW(reader.Read("[\"Klingon\"]"), nlohmann::json::exception);
}

TEST(JsonReader, ParseErrorsFaultTheTask) {
    platform::MainThread::BindToCurrentThread();
    JsonReader<Languages, platform::SystemLanguage> reader;
    EXPECT_THROW(reader.Read("not json"), nlohmann::json::exception);
    auto parsed = reader.ReadAsync();
    ASSERT_TRUE(platform::MainThread::DrainUntil([&] { return parsed.IsCompleted(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(parsed.IsFaulted());
}

TEST(ReaderFactory, ATableMissingFromTheCacheFailsWithItsShortName) {
    // Caught by hand because the message is checked too; FAIL covers the case where nothing is
    // thrown.
    try {
        ReaderFactory::Create<std::vector<int>, QARVO::StaticData::ProductInfo>();
        FAIL();
    } catch (const ResourceLoadFailedException& error) {
        EXPECT_STREQ(error.what(), "Resource load failed : excel/ProductInfo");
    }
}

struct SplitCase {
    const char* text;
    std::vector<std::string> lines;
};

TEST(LineTextReader, SplitsAtEveryKindOfLineEnd) {
    // A carriage return followed by a newline counts as one line end, and either alone counts as
    // one too. So "one\r\r\ntwo" ends "one" at the first \r and an empty line at \r\n. A line end
    // at the very end adds no further line: "\n" gives one empty line and "" gives none.
    const std::vector<SplitCase> cases{
        {"one\r\ntwo\n", {"one", "two"}},
        {"one\n\ntwo", {"one", "", "two"}},
        {"one\rtwo\r", {"one", "two"}},
        {" keep spaces ", {" keep spaces "}},
        {"\n", {""}},
        {"one\r\r\ntwo", {"one", "", "two"}},
        {"last line without end", {"last line without end"}},
        {"", {}},
    };
    for (const auto& split : cases) {
        EXPECT_EQ(LineTextReader::SplitLines(split.text), split.lines) << split.text;
        const std::vector<std::string_view> views = LineTextReader::SplitLineViews(split.text);
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), split.lines) << split.text;
    }
}

TEST(LineTextReader, AMissingResourceFails) {
    LineTextReader reader;
    // Init accepts the unknown path; the failure appears only on reading.
    reader.Init("no/such/list");
    EXPECT_THROW(reader.ReadAsHashSet(), ResourceLoadFailedException);
    EXPECT_TRUE(reader.ReadAsync().IsFaulted());
}

}  // namespace
