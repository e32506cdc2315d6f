/*
 * Checks the text made from a std::exception_ptr: what() for a standard exception, one fixed
 * phrase for a null pointer or a thrown value of another type.
 */
#include "platform/core/exception_message.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

TEST(ExceptionMessage, SaysWhatAStandardFailureSaysAndNamesTheRestUnknown) {
    struct Case {
        const char* name;
        std::exception_ptr failure;
        std::string expected;
    };
    // The null row matters because std::rethrow_exception must not be given a null pointer.
    const Case cases[] = {
        {"a standard failure", std::make_exception_ptr(std::runtime_error("the table MapDetailInfo did not read")),
         "the table MapDetailInfo did not read"},
        {"no failure at all", nullptr, "unknown failure"},
        {"a thrown number", std::make_exception_ptr(42), "unknown failure"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::ExceptionMessage(c.failure), c.expected) << c.name;
}
