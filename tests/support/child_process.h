#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

// Runs the current test again in a new process of this test program, with `variable` set to `value`
// in its environment (replacing an inherited one), so that the child can take another part of the test.
// The child's standard output is dropped. Returns its process id, or -1 after a test failure.
inline pid_t SpawnTestChild(const char* variable, const std::string& value) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::string program = "/proc/self/exe";
    std::vector<char*> arguments{program.data(), filter.data(), nullptr};

    std::string marker = std::string(variable) + "=" + value;
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, marker.c_str(), std::strlen(variable) + 1) != 0) environment.push_back(*entry);
    }
    environment.push_back(marker.data());
    environment.push_back(nullptr);

    posix_spawn_file_actions_t quiet_output;
    posix_spawn_file_actions_init(&quiet_output);
    posix_spawn_file_actions_addopen(&quiet_output, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int error =
        posix_spawn(&child, program.c_str(), &quiet_output, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&quiet_output);
    if (error != 0) ADD_FAILURE() << "could not start the child process: " << std::strerror(error);
    return error == 0 ? child : -1;
}

// Waits for a child of SpawnTestChild; true when it exited with status 0.
inline bool ChildSucceeded(pid_t child) {
    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace test_support
