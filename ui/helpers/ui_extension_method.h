#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/scene_object.h"
#include "platform/tween/sequence.h"
#include "platform/ui/text.h"

// Counting-number animations and value formats of texts. Each rolling form returns a sequence that
// holds one value tween from `current` to `target` over `duration` seconds, for the caller to play,
// chain or kill; the tween dies with the text. Main thread only.
class UIExtensionMethod {
public:
    static platform::Sequence RollingNum(platform::Text& uiText, int32_t current, int32_t target, float duration);
    // preString + the digit-grouped value, with decimals when useDecimal.
    static platform::Sequence RollingCommaNum(platform::Text& uiText, float current, float target, float duration,
                                              const std::string& preString, bool useDecimal);
    static platform::Sequence RollingCommaNum(platform::Text& uiText, int32_t current, int32_t target, float duration,
                                              const std::string& preString);
    static platform::Sequence RollingCommaNum(platform::Text& uiText, int64_t current, int64_t target, float duration,
                                              const std::string& preString);
    static platform::Sequence RollingCommaNum(platform::Text& uiText, uint64_t current, uint64_t target, float duration,
                                              const std::string& preString);
    // A whole percent when `format` is empty or "P0", else a percent with up to two decimals.
    static platform::Sequence RollingPercentNum(platform::Text& uiText, float current, float target, float duration,
                                                const std::string& preString, const std::string& format);
    // Started at once and tagged with `ID`, so that callers kill it by id; minutes and seconds when
    // useTimeString.
    static void RollingNumSetID(platform::Text& uiText, const std::string& ID, int32_t current, int32_t target, float duration,
                                bool useTimeString);

    // preString, signString and the value as a grouped whole number, or as a percent with up to one
    // decimal when showPercent; wrapped in the positive-value colour when setColor.
    static void SetFormatString(platform::Text& uiText, float value, const std::string& preString, bool showPercent,
                                const std::string& signString, bool setColor);
    static std::string FormatString(float value, const std::string& preString, bool showPercent, const std::string& signString,
                                    bool setColor);

    // Deactivates every direct child, from the last to the first.
    static void InActiveChild(platform::SceneObject& root);

    // Writes a text as its own (a localised text leaves its localised mode).
    static void WriteText(platform::Text& uiText, std::string text);
};
