#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/temporary_folder.h"

namespace test_support {

// The shared preference store opens the file under $QARVO_HOME on first use: a test program that
// touches preferences includes this once to point it at a folder of its own before any test runs.
class PrefsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { home_ = std::make_unique<TemporaryFolderVariable>("QARVO_HOME"); }
    void TearDown() override { home_.reset(); }

private:
    std::unique_ptr<TemporaryFolderVariable> home_;
};

}  // namespace test_support
