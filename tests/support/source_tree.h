#pragma once

// Where the checkout lies, for tests that read shipped content or their own fixtures. Only the test main is compiled
// with the checkout's path, so no other test object depends on where the checkout lies (a compiler cache shared by
// several clones then hits in all of them). Every test source includes this header through the build.

#include <string>

namespace test_support {

// The checkout's root folder, without a trailing separator.
const std::string& SourceDirText();

}  // namespace test_support

#define QARVO_SOURCE_DIR (::test_support::SourceDirText())
#ifdef QARVO_TEST_FOLDER
// The folder of this test program's sources.
#define QARVO_TEST_DIR (::test_support::SourceDirText() + "/" QARVO_TEST_FOLDER)
#endif
