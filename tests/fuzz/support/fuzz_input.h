#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "platform/core/log.h"

// What the fuzz targets share: taking an input apart, and the one rule for how a reader may fail.
namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// An input whose first line names what reads the rest ("MapDetailInfo\n[...]").
struct NamedInput {
    std::string_view name;
    std::string_view body;
};

inline NamedInput SplitFirstLine(std::string_view bytes) {
    const size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return {bytes, {}};
    return {bytes.substr(0, end), bytes.substr(end + 1)};
}

// The index of the entry of `names` the input names; a name that is not there picks one by its bytes, so that a
// mutated first line still reaches every reader instead of being turned away.
inline size_t PickByName(std::string_view name, std::span<const std::string> names) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return i;
    }
    return std::hash<std::string_view>{}(name) % names.size();
}

// The readers log every refusal; a fuzzer makes millions, and the log would drown its own output. The first read
// silences it.
inline void SilenceLog() {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
}

[[noreturn]] inline void Fault(const char* what, const std::exception& error) {
    std::fprintf(stderr, "A reader failed with %s instead of its own error: %s\n", what, error.what());
    std::abort();
}

// Runs one read. A reader of outside input fails with an error that says what is wrong with the input; these
// exceptions instead say that the reader itself went wrong (an absent value used, a value of another kind taken, a
// size beyond reason), so they end the run as a finding. Any other std::exception is the reader's refusal, which is
// how bad input must end.
inline void ExpectCleanRead(const std::function<void()>& read) {
    static const bool silenced = (SilenceLog(), true);
    static_cast<void>(silenced);
    try {
        read();
    } catch (const std::bad_alloc& error) {
        Fault("an allocation failure", error);
    } catch (const std::length_error& error) {
        Fault("a length error", error);
    } catch (const std::bad_optional_access& error) {
        Fault("an absent optional value", error);
    } catch (const std::bad_variant_access& error) {
        Fault("a variant of another kind", error);
    } catch (const std::bad_cast& error) {
        Fault("a bad cast", error);
    } catch (const std::exception&) {
    }
}

}  // namespace fuzz
