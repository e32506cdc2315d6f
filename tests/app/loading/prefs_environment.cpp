/*
 * Registers the preferences environment during static initialisation; gtest then owns it.
 */
#include "support/prefs_environment.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new test_support::PrefsEnvironment);

}  // namespace
