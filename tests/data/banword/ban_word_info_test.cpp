/*
 * Checks that a text is banned when it contains a listed word as a case-sensitive substring, and
 * how lists with repeats, blank lines, no content or no file behave. The lists are written once
 * into a temporary content root, which the fixture prepares before a test body runs. BanWordInfo
 * then finds them by name without the extension.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/banword/ban_word_info.h"
#include "foundation/table_reader/resource_load_failed_exception.h"
#include "support/temporary_folder.h"
#include "support/test_settings.h"

namespace {

// The packed resources are read from a content folder of this program's own; these lists are written
// there before any test reads one.
const std::filesystem::path& Content() {
    // Both statics are set up on the first call only. The folder comes first because root is built
    // from it, and being static it outlasts the tests that read from it.
    static const test_support::TemporaryFolder folder;
    static const std::filesystem::path root = [] {
        const std::filesystem::path& made = folder.Path();
        std::filesystem::create_directories(made / "Resources");
        auto write = [&](const char* name, const std::string& text) { std::ofstream(made / "Resources" / name, std::ios::binary) << text; };
        // Four lines give three words: the carriage return is dropped, the spaces around gosh stay
        // part of the word, and the second Darn folds into the first.
        write("banword.txt", "Darn\r\nblast\n  gosh  \nDarn\n");
        write("with_empty_line.txt", "heck\n\nblast\n");
        write("empty.txt", "");
        test_support::InstallContentRoot(made);
        return made;
    }();
    return root;
}

class BanWordInfoTest : public ::testing::Test {
protected:
    void SetUp() override { Content(); }
};

struct TextCase {
    const char* text;
    bool banned;
};

class BanWordTextTest : public BanWordInfoTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(BanWordTextTest, ATextIsBannedWhenABannedWordStandsAnywhereInIt) {
    BanWordInfo words;
    EXPECT_EQ(words.Contains(GetParam().text), GetParam().banned) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, BanWordTextTest,
                         ::testing::Values(TextCase{"Darn", true}, TextCase{"Darnell", true}, TextCase{"oh Darn it", true},
                                           TextCase{"sunblast", true}, TextCase{"darn", false}, TextCase{"BLAST", false},
                                           TextCase{"gosh", false}, TextCase{"oh  gosh  !", true}, TextCase{"", false},
                                           TextCase{"Knight", false}));

TEST_F(BanWordInfoTest, AWordListedTwiceCountsOnce) {
    BanWordInfo words;
    EXPECT_EQ(words.Count(), 3u);
}

TEST_F(BanWordInfoTest, AnEmptyLineBansNothing) {
    BanWordInfo words("with_empty_line");
    // An empty string is found in every text, so keeping the blank line as a word would ban this
    // one too.
    EXPECT_FALSE(words.Contains("Knight"));
    EXPECT_TRUE(words.Contains("what the heck"));
    EXPECT_EQ(words.Count(), 2u);
}

TEST_F(BanWordInfoTest, AnEmptyListBansNothing) {
    BanWordInfo words("empty");
    EXPECT_FALSE(words.Contains("Darn"));
}

TEST_F(BanWordInfoTest, AMissingListFailsEveryTestUntilItCanBeRead) {
    BanWordInfo words("no_such_list");
    EXPECT_THROW(words.Contains("Darn"), ResourceLoadFailedException);
    // The second call throws again, so a failed load is not remembered as an empty list.
    EXPECT_THROW(words.Contains("Darn"), ResourceLoadFailedException);
}

}  // namespace
