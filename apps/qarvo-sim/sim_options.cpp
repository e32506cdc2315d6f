/*
 * Turns the simulator's argument list into a SimOptions, or into one message saying why it was
 * refused. Parse walks the arguments once, pairs each option name with the argument after it, and
 * passes number texts to two strict readers that refuse trailing characters. The first problem
 * ends the walk.
 */
#include "apps/qarvo-sim/sim_options.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/core/enum_reflection.h"

namespace {

// Digits only: from_chars skips no spaces and takes no sign here. "12x" stops before the x and is
// refused, and 4294967296 does not fit.
bool ReadSeed(std::string_view text, uint32_t& seed) {
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return failure == std::errc() && end == text.data() + text.size();
}

// A finite number above 0.
bool ReadPositive(const std::string& text, double& value) {
    try {
        size_t used = 0;
        value = std::stod(text, &used);
        // "1.5x" uses 3 of its 4 characters and is refused. stod also accepts "inf" and "nan",
        // hence the finite check.
        return used == text.size() && std::isfinite(value) && value > 0;
    } catch (const std::exception&) {
        // stod throws when the text holds no number or one out of range.
        return false;
    }
}

}  // namespace

std::optional<SimOptions> SimOptions::Parse(int argc, char** argv, std::string& error) {
    SimOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--auto" || name == "--no-auto") {
            options.AutoPlay = name == "--auto";
            continue;
        }
        if (i + 1 >= argc) {
            error = "the option " + std::string(name) + " needs a value";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        bool read = true;
        if (name == "--stage") {
            options.Stage = value;
        } else if (name == "--mode") {
            const auto mode = platform::EnumParse<::GameModeType>(value);
            read = mode.has_value();
            if (mode) options.Mode = *mode;
        } else if (name == "--seed") {
            read = ReadSeed(value, options.Seed);
        } else if (name == "--player") {
            options.PlayerFolder = value;
        } else if (name == "--frame-dt") {
            read = ReadPositive(value, options.FrameDeltaSeconds) && options.FrameDeltaSeconds <= 0.25;
        } else if (name == "--log") {
            options.LogFile = value;
        } else if (name == "--max-seconds") {
            read = ReadPositive(value, options.MaxPlaySeconds);
        } else {
            error = "unknown option " + std::string(name);
            return std::nullopt;
        }
        if (!read) {
            error = "the option " + std::string(name) + " cannot take " + value;
            return std::nullopt;
        }
    }
    // Also catches --stage given with an empty value.
    if (options.Stage.empty()) {
        error = "--stage is required";
        return std::nullopt;
    }
    return options;
}
