/*
 * Checks opening a shared library by name at run time and binding one of its functions to a typed
 * pointer, using the C library as the one that is present. A failure in either step must raise an
 * error that names what was missing.
 */
#include "platform/core/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace platform {
namespace {

using StringLength = size_t(const char*);

TEST(SharedLibrary, BindsAFunctionOfALibraryOpenedByName) {
    const SharedLibrary libc("libc.so.6");
    StringLength* length = nullptr;
    libc.Bind(length, "strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("qarvo"), 5u);
}

TEST(SharedLibrary, AFailureNamesWhatIsMissing) {
    struct Case {
        const char* library;
        const char* function;
        std::vector<std::string> named;
    };
    // The first row fails on opening, so only the library is named; the second opens and fails in
    // Bind, which must name both.
    const Case cases[] = {
        {"libqarvo-absent.so.1", "strlen", {"libqarvo-absent.so.1"}},
        {"libc.so.6", "qarvo_absent_function", {"libc.so.6", "qarvo_absent_function"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.library) + " " + c.function);
        try {
            const SharedLibrary library(c.library);
            StringLength* function = nullptr;
            library.Bind(function, c.function);
            // Reached only when neither step threw.
            ADD_FAILURE() << "no failure";
        } catch (const SharedLibraryError& error) {
            for (const std::string& name : c.named) EXPECT_THAT(error.what(), ::testing::HasSubstr(name));
        }
    }
}

}  // namespace
}  // namespace platform
