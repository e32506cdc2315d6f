#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Information, Warning, Error };

// The engine's log: plain formatted messages at three levels, written to standard error.
// Tests may install a sink to capture what was logged; the sink runs on the logging thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; an empty sink restores the standard-error writer. Returns the previous one.
    static Sink SetSink(Sink sink);
};

// Installs a capturing sink for its lifetime and restores the previous one afterwards.
class ScopedLogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    std::vector<Entry> Entries() const;
    bool Contains(std::string_view fragment) const;
    size_t Count(LogLevel level) const;

private:
    struct State;
    std::shared_ptr<State> state_;
    Log::Sink previous_;
};

}  // namespace platform
