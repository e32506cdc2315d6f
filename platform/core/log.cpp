/*
 * Sends each message to one process-wide sink or, when none is set, to standard error. The level
 * methods all go through Write, which shares the sink with SetSink under one mutex.
 * ScopedLogCapture installs a sink that appends to its own state and puts the earlier sink back on
 * destruction, so nested captures must end in reverse order of creation.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Information: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Information, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // The sink is copied under the lock but called outside it, so a sink that logs or calls
    // SetSink does not deadlock on the non-recursive mutex.
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

struct ScopedLogCapture::State {
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

ScopedLogCapture::ScopedLogCapture() : state_(std::make_shared<State>()) {
    // The lambda shares ownership of the state, so a Write that copied this sink before the
    // capture was destroyed can still append.
    previous_ = Log::SetSink([state = state_](LogLevel level, std::string_view message) {
        std::lock_guard lock(state->mutex);
        state->entries.push_back({level, std::string(message)});
    });
}

ScopedLogCapture::~ScopedLogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<ScopedLogCapture::Entry> ScopedLogCapture::Entries() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries;
}

bool ScopedLogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(state_->mutex);
    for (const auto& entry : state_->entries) {
        if (entry.message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

size_t ScopedLogCapture::Count(LogLevel level) const {
    std::lock_guard lock(state_->mutex);
    size_t count = 0;
    for (const auto& entry : state_->entries) count += entry.level == level;
    return count;
}

}  // namespace platform
