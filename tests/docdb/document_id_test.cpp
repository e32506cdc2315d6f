/*
 * Makes 1000 document ids and checks that each has 20 letters or digits and that none repeats.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/docdb/document_id.h"

namespace platform {
namespace {

TEST(DocumentId, IsTwentyAlphanumericCharactersAndDoesNotRepeat) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = NewDocumentId();
        ASSERT_EQ(id.size(), 20u);
        // The cast matters because isalnum is undefined for negative char values.
        for (char c : id) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace platform
