/*
 * Checks how collection and document paths are built, parsed, printed and walked upwards, and that
 * malformed ones are refused with InvalidArgument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/document_path.h"

namespace platform {
namespace {

TEST(DocumentPath, BuildsAndWalksTheAccountLayout) {
    // Names alternate between collections and documents, so a collection path has an odd number of
    // segments, seven here, and a document path an even number.
    const CollectionPath money({"Server", "Dev", "CountryServer", "KR", "Account", "123", "Money"});
    const DocumentPath gold = money.Document("Gold");
    EXPECT_EQ(gold.ToString(), "Server/Dev/CountryServer/KR/Account/123/Money/Gold");
    EXPECT_EQ(gold.Id(), "Gold");
    EXPECT_EQ(gold.Parent(), money);
    EXPECT_EQ(money.Id(), "Money");
    EXPECT_EQ(money.Parent()->Id(), "123");
    // A top-level collection hangs under no document, so it has no parent.
    EXPECT_EQ(CollectionPath({"Server"}).Parent(), std::nullopt);
    EXPECT_EQ(DocumentPath::Parse("Server/Dev").Collection("Auth"), CollectionPath::Parse("Server/Dev/Auth"));
}

TEST(DocumentPath, RefusesMalformedPaths) {
    struct BadPath {
        std::vector<std::string> segments;
        bool as_document;
    };
    // The first four rows have the wrong number of segments for their kind, and the others hold an
    // empty segment, a slash or a zero byte. The explicit length of 3 keeps that byte inside the
    // string.
    const BadPath cases[] = {
        {{}, false},
        {{}, true},
        {{"Server", "Dev"}, false},
        {{"Server"}, true},
        {{"Server", ""}, true},
        {{"Server", "a/b"}, true},
        {{"Ser", std::string("v\0r", 3)}, true},
    };
    for (const auto& test : cases) {
        try {
            if (test.as_document) {
                // The temporary exists only for its constructor to throw. Getting past it reaches
                // ADD_FAILURE.
                DocumentPath{test.segments};
            } else {
                CollectionPath{test.segments};
            }
            ADD_FAILURE() << "accepted a path of " << test.segments.size() << " segments";
        } catch (const DocDbError& error) {
            EXPECT_EQ(error.Code(), DocDbErrorCode::InvalidArgument);
        }
    }
    EXPECT_THROW(CollectionPath({"Server"}).Document(""), DocDbError);
    EXPECT_THROW(CollectionPath({"Server"}).Document("x/y"), DocDbError);
    EXPECT_THROW(DocumentPath::Parse("Server//Dev"), DocDbError);
}

}  // namespace
}  // namespace platform
