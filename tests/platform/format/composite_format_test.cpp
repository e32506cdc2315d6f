#include "platform/format/format.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Stands in for values that format themselves, such as dates: shows the format it was handed.
struct Stamp {
    int id;
    std::string ToString(std::string_view format) const { return "#" + std::to_string(id) + "<" + std::string(format) + ">"; }
};

struct Label {
    std::string ToString() const { return "label"; }
};

struct Moment {
    std::string ToString() const { return "default text"; }
    std::string ToString(std::string_view format) const { return "as " + std::string(format); }
};

struct Picky {
    std::string ToString(std::string_view format) const {
        if (!format.empty()) throw std::invalid_argument("no formats");
        return "picky";
    }
};

struct LayoutCase {
    const char* format;
    const char* expected;
};

// Arguments for every layout case: 42, "ab", 1234.5, -7.
const LayoutCase kLayoutCases[] = {
    {"", ""},
    {"plain text", "plain text"},
    {"{0}", "42"},
    {"{1} and {0}", "ab and 42"},
    {"{0}{0}", "4242"},
    {"[{0,5}]", "[   42]"},
    {"[{0,-5}]", "[42   ]"},
    {"[{1,1}]", "[ab]"},
    {"[{0 , -4 }]", "[42  ]"},
    {"[{2,9:N1}]", "[  1,234.5]"},
    {"[{2,-9:F0}]", "[1235     ]"},
    {"[{3,4:D2}]", "[ -07]"},
    {"{0:}", "42"},
    {"{2:0.#}", "1234.5"},
    {"{{0}}", "{0}"},
    {"}}{0}{{", "}42{"},
    {"{{{0}}}", "{42}"},
    {"{0:P0}", "4,200 %"},
    {"\xEA\xB0\x80 {1}", "\xEA\xB0\x80 ab"},
};

const char* const kMalformed[] = {
    "{", "}", "a}b", "{0", "{0,}", "{0,-}", "{a}", "{ 0}", "{-1}", "{0 1}", "{0:N0", "{0:{}", "{0,5:N0",
    "{0;1}", "{1000000}", "{0,1000000}", "{0:K}", "{0:D100}",
};

}  // namespace

TEST(CompositeFormat, LaysOutItems) {
    for (const auto& c : kLayoutCases) {
        EXPECT_EQ(Format(c.format, 42, "ab", 1234.5, -7), c.expected) << c.format;
    }
}

TEST(CompositeFormat, MalformedFormatsAreErrorsAndTryFormatGivesNone) {
    for (const char* format : kMalformed) {
        EXPECT_THROW(Format(format, 42), FormatError) << format;
        EXPECT_FALSE(TryFormat(format, 42).has_value()) << format;
    }
}

TEST(CompositeFormat, AMissingArgumentIsAnError) {
    EXPECT_THROW(Format("{1}", 42), FormatError);
    EXPECT_THROW(Format("{0}"), FormatError);
    EXPECT_FALSE(TryFormat("{0} {1}", "only one").has_value());
    EXPECT_EQ(TryFormat("{0} {1}", "both", 2), "both 2");
}

TEST(CompositeFormat, FormatsEachKindOfArgument) {
    const std::string owned = "owned";
    const std::string_view view = "view";
    const char* const none = nullptr;
    EXPECT_EQ(Format("{0} {1} {2} {3} {4} [{5}] [{6}]", true, false, 'x', owned, view, none, FormatArg()),
              "True False x owned view [] []");
    EXPECT_EQ(Format("{0} {1} {2} {3}", uint8_t{200}, int16_t{-3}, 0.1f, 0.1), "200 -3 0.1 0.1");
}

TEST(CompositeFormat, ObjectsFormatThemselves) {
    const Stamp stamp{7};
    EXPECT_EQ(Format("{0} {0:yyyy-MM-dd} {0:mm\\:ss} {1:N0}", stamp, Label{}), "#7<> #7<yyyy-MM-dd> #7<mm\\:ss> label");
    EXPECT_EQ(Format("{0}|{0:}|{0:HH}", Moment{}), "default text|default text|as HH");
}

TEST(CompositeFormat, AnObjectRejectingItsFormatIsAFormatError) {
    EXPECT_EQ(Format("{0}", Picky{}), "picky");
    EXPECT_THROW(Format("{0:x}", Picky{}), FormatError);
    EXPECT_FALSE(TryFormat("{0:x}", Picky{}).has_value());
}

TEST(CompositeFormat, TakesArgumentListsBuiltAtRunTime) {
    std::vector<FormatArg> args;
    args.emplace_back(std::string("temporary text"));  // kept by the argument itself
    args.emplace_back(Stamp{3});                       // likewise
    args.emplace_back(2.5);
    const std::vector<FormatArg> copies = args;
    args.clear();
    EXPECT_EQ(Format("{0}|{1:F}|{2:N0}", copies), "temporary text|#3<F>|3");
    EXPECT_EQ(TryFormat("{0}|{3}", copies), std::nullopt);
    EXPECT_EQ(TryFormat("{2:F1}", std::span<const FormatArg>(copies)), "2.5");
}
