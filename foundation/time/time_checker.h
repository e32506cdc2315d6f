#pragma once

#include <string_view>

// Marks where the start-up and the loaders would be timed. It measures and reports nothing; the
// calls stay so that a timing probe can be put behind them without touching the callers.
class TimeChecker {
public:
    static void StartCheck(std::string_view /*key*/) {}
    static void EndCheck(std::string_view /*key*/) {}
    static void ShowLog() {}
};
