/*
 * Animates numbers in texts and formats values for them. The rolling functions that return a
 * sequence share one helper and differ only in the function that turns the tweened value into a
 * string; RollingNumSetID starts a bare tween instead and returns nothing. Text output goes
 * through WriteText, which treats localised texts apart from plain ones.
 */
#include "ui/helpers/ui_extension_method.h"

#include <cmath>
#include <functional>
#include <utility>

#include "foundation/collections/play_extension_method.h"
#include "platform/format/format.h"
#include "platform/tween/tweens.h"
#include "ui/widgets/qv_text.h"

namespace {

// One value tween inside a new sequence, writing `show(value)` to the text on every step.
platform::Sequence Rolling(platform::Text& uiText, double current, double target, float duration,
                           std::function<std::string(double)> show) {
    // The step function holds a Ref instead of the reference, because the text can be destroyed
    // while the tween still runs; Get then gives null and the step writes nothing.
    platform::Ref<platform::Text> text(&uiText);
    platform::Tween tween = platform::TweenFloat(static_cast<float>(current), static_cast<float>(target), duration,
                                                 [text, show = std::move(show)](float value) {
                                                     if (platform::Text* shown = text.Get()) {
                                                         UIExtensionMethod::WriteText(*shown, show(value));
                                                     }
                                                 });
    // Both the tween and the sequence around it are bound to the text, so neither is left without
    // a target.
    tween.SetTarget(uiText);
    platform::Sequence sequence = platform::NewSequence();
    sequence.Append(tween);
    sequence.SetTarget(uiText);
    return sequence;
}

}  // namespace

void UIExtensionMethod::WriteText(platform::Text& uiText, std::string text) {
    // A localised text usually arrives as a plain Text reference, so its real type is tested here
    // and the call is made through QvText.
    if (auto* localised = dynamic_cast<QvText*>(&uiText)) {
        localised->SetText(std::move(text));
    } else {
        uiText.SetText(std::move(text));
    }
}

platform::Sequence UIExtensionMethod::RollingNum(platform::Text& uiText, int32_t current, int32_t target, float duration) {
    // Rounds to the nearest whole number, with halves away from zero: 2.5 shows 3, where a plain
    // cast would show 2.
    return Rolling(uiText, current, target, duration,
                   [](double value) { return std::to_string(static_cast<int64_t>(std::llround(value))); });
}

platform::Sequence UIExtensionMethod::RollingCommaNum(platform::Text& uiText, float current, float target, float duration,
                                                      const std::string& preString, bool useDecimal) {
    // The prefix is captured by value, as the lambda runs long after the caller's string may be
    // gone. This form passes the value on unrounded and leaves the decimals to GetCommaText.
    return Rolling(uiText, current, target, duration, [preString, useDecimal](double value) {
        return preString + PlayExtensionMethod::GetCommaText(static_cast<float>(value), useDecimal);
    });
}

platform::Sequence UIExtensionMethod::RollingCommaNum(platform::Text& uiText, int32_t current, int32_t target, float duration,
                                                      const std::string& preString) {
    return Rolling(uiText, current, target, duration, [preString](double value) {
        // The cast back to the caller's type also picks the matching overload of GetCommaText; the
        // 64-bit forms below do the same.
        return preString + PlayExtensionMethod::GetCommaText(static_cast<int32_t>(std::lround(value)));
    });
}

platform::Sequence UIExtensionMethod::RollingCommaNum(platform::Text& uiText, int64_t current, int64_t target, float duration,
                                                      const std::string& preString) {
    return Rolling(uiText, static_cast<double>(current), static_cast<double>(target), duration, [preString](double value) {
        return preString + PlayExtensionMethod::GetCommaText(static_cast<int64_t>(std::llround(value)));
    });
}

platform::Sequence UIExtensionMethod::RollingCommaNum(platform::Text& uiText, uint64_t current, uint64_t target, float duration,
                                                      const std::string& preString) {
    return Rolling(uiText, static_cast<double>(current), static_cast<double>(target), duration, [preString](double value) {
        // Clamped before the cast: a step below zero, such as -0.6, would round to -1 and turn
        // into 18446744073709551615 as an unsigned number.
        return preString + PlayExtensionMethod::GetCommaText(static_cast<uint64_t>(std::llround(std::max(0.0, value))));
    });
}

platform::Sequence UIExtensionMethod::RollingPercentNum(platform::Text& uiText, float current, float target, float duration,
                                                        const std::string& preString, const std::string& format) {
    // The format argument only chooses between these two patterns and is not used as a pattern
    // itself, so any string other than an empty one or "P0" gives the second.
    const std::string pattern = format.empty() || format == "P0" ? "{0}{1:0%}" : "{0}{1:0.##,%}";
    return Rolling(uiText, current, target, duration,
                   [preString, pattern](double value) { return platform::Format(pattern, preString, static_cast<float>(value)); });
}

void UIExtensionMethod::RollingNumSetID(platform::Text& uiText, const std::string& ID, int32_t current, int32_t target,
                                        float duration, bool useTimeString) {
    platform::Ref<platform::Text> text(&uiText);
    // An earlier tween with the same ID is not stopped here, so a caller that restarts a count
    // kills the old one by id first; otherwise both would write to the text.
    platform::TweenFloat(static_cast<float>(current), static_cast<float>(target), duration,
                         [text, useTimeString](float value) {
                             platform::Text* shown = text.Get();
                             if (!shown) return;
                             const auto whole = static_cast<int32_t>(std::lround(value));
                             WriteText(*shown, useTimeString ? PlayExtensionMethod::GetTimeForSecond(whole) : std::to_string(whole));
                         })
        .SetId(ID)
        .SetTarget(uiText);
}

std::string UIExtensionMethod::FormatString(float value, const std::string& preString, bool showPercent,
                                            const std::string& signString, bool setColor) {
    // The value keeps index 2 because this piece is placed inside the pattern built on the next
    // line, where 0 is the prefix and 1 the sign.
    std::string pattern = showPercent ? "{2:0.#,%}" : "{2:N0}";
    // The colour covers the sign and the value but not the prefix. With prefix "ATK ", sign "+"
    // and value 1500, the coloured whole-number form gives "ATK <color=#32FF00>+1,500</color>".
    // The sign is written as passed in and is not derived from the value.
    pattern = setColor ? "{0}<color=#32FF00>{1}" + pattern + "</color>" : "{0}{1}" + pattern;
    return platform::Format(pattern, preString, signString, value);
}

void UIExtensionMethod::SetFormatString(platform::Text& uiText, float value, const std::string& preString, bool showPercent,
                                        const std::string& signString, bool setColor) {
    WriteText(uiText, FormatString(value, preString, showPercent, signString, setColor));
}

void UIExtensionMethod::InActiveChild(platform::SceneObject& root) {
    // A local copy of the child list, so a change to the hierarchy during SetActive does not
    // disturb the iteration.
    const std::vector<platform::SceneObject*> children = root.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->SetActive(false);
}
