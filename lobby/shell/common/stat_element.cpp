/*
 * Draws one stat line and rolls its numbers. SetType records the type first, because both the icon
 * and the number format are chosen from it. The StatusComponent overload of SetData also keeps the
 * current status, and SetNextStat later measures a preview against it, so that overload must run
 * before SetNextStat and its status must still exist then. The StatusDelta overload shows a
 * ready-made value and an optional rise without touching the kept status.
 */
#include "lobby/shell/common/stat_element.h"

#include <algorithm>
#include <cmath>

#include "battle/core/components/status_component.h"
#include "battle/core/stats/status.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "player/helpers/status_type_helper.h"
#include "ui/helpers/ui_extension_method.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::Common {
namespace {

// Multipliers shown as the bonus they give.
bool ShownAsBonus(StatusType type) { return type == StatusType::ArmorCrash || type == StatusType::BossDamageRate; }

// A bonus type loses its base of 1: a BossDamageRate of 1.25 gives 0.25. A missing status gives 0,
// not -1, because the null check comes before the subtraction.
float ValueOf(Status* status, StatusType type) {
    if (!status) return 0;
    const float value = status->Value();
    return ShownAsBonus(type) ? value - 1 : value;
}

}  // namespace

// Only the background may be absent; a null pointer becomes an empty reference, which SetData
// skips.
void StatElement::Bind(platform::Image* bgImage, platform::Image& statIcon, QvText& nameText, QvText& valueText, QvText& nextValueText) {
    _bgImage = bgImage ? platform::Ref<platform::Image>(*bgImage) : platform::Ref<platform::Image>();
    _statIcon = platform::Ref<platform::Image>(statIcon);
    _nameText = platform::Ref<QvText>(nameText);
    _valueText = platform::Ref<QvText>(valueText);
    _nextValueText = platform::Ref<QvText>(nextValueText);
}

void StatElement::SetType(StatusType statusType) {
    _statusType = statusType;
    SetIcon();
    if (QvText* name = _nameText.Get()) name->SetLocale(StatusTypeHelper::GetKey(statusType));
}

void StatElement::SetData(StatusType statusType, StatusComponent& statusComponent) {
    SetType(statusType);
    _status = statusComponent.GetStatus(statusType);
    // The cap is compared with the value after the base of 1 is taken off, so for bonus types it
    // must be a cap on the bonus. A value above the cap is shown as the cap.
    const float value = ValueOf(_status, statusType);
    const float cap = StatusTypeHelper::GetMaxStatusValue(statusType);
    const platform::Color colour = value >= cap ? UI::ColorConstant::UniqueColor : UI::ColorConstant::White();
    if (platform::Image* bg = _bgImage.Get()) bg->SetColor(colour);
    if (QvText* name = _nameText.Get()) name->SetColor(colour);
    // Has to come after SetType, whose SetIcon turns the icon white again.
    if (platform::Image* icon = _statIcon.Get()) icon->SetColor(colour);
    if (QvText* text = _valueText.Get()) {
        text->SetColor(colour);
        ShowStat(*text, 0, std::min(value, cap), std::string(), std::string());
    }
    ActiveNextValue(false);
}

void StatElement::SetData(const StatusDelta& statusDelta, float nextValue) {
    SetType(statusDelta.Type);
    if (QvText* text = _valueText.Get()) UIExtensionMethod::SetFormatString(*text, statusDelta.GetUIValue(), std::string(), true, std::string(), false);
    if (nextValue == 0) {
        ActiveNextValue(false);
        return;
    }
    ActiveNextValue(true);
    // The explicit "P2" bypasses the type's own format, so this rise is rolled as a percent for
    // every stat type.
    if (QvText* next = _nextValueText.Get()) ShowStat(*next, 0, nextValue, "+", "P2");
}

// For a bonus type going from 1.25 to 1.5 the difference is 0.5 - 0.25 = 0.25. The next-value text
// is active only for a difference above 0, yet the roll is built and returned either way; without
// that text the caller gets an empty sequence.
platform::Sequence StatElement::SetNextStat(StatusComponent& preview) {
    const float difference = ValueOf(preview.GetStatus(_statusType), _statusType) - ValueOf(_status, _statusType);
    SetNextValue(difference);
    QvText* next = _nextValueText.Get();
    if (!next) return platform::NewSequence();
    return ShowStat(*next, 0, difference, "+", std::string());
}

// An empty format means the one listed for the current type. Any format with a 'P' rolls as a
// percent, exactly "N0" rolls whole numbers, and the rest, including types with no listed format,
// roll as floats.
platform::Sequence StatElement::ShowStat(QvText& text, float curValue, float nextValue, const std::string& preString, std::string format) {
    if (format.empty()) {
        const auto& formats = StatusTypeHelper::StatusTypeFormats();
        if (const auto found = formats.find(_statusType); found != formats.end()) format = found->second;
    }
    if (format.find('P') != std::string::npos) return UIExtensionMethod::RollingPercentNum(text, curValue, nextValue, _slideTime, preString, format);
    if (format == "N0") {
        // Truncation drops the fraction instead of rounding, so 12.9 rolls to 12.
        return UIExtensionMethod::RollingCommaNum(text, static_cast<int64_t>(std::trunc(curValue)), static_cast<int64_t>(std::trunc(nextValue)),
                                                  _slideTime, preString);
    }
    return UIExtensionMethod::RollingCommaNum(text, curValue, nextValue, _slideTime, preString, true);
}

void StatElement::ActiveNextValue(bool value) {
    if (QvText* next = _nextValueText.Get()) next->Owner().SetActive(value);
}

void StatElement::SetNextValue(float value) { ActiveNextValue(value > 0); }

void StatElement::SetValueColor(platform::Color color) {
    if (QvText* text = _valueText.Get()) text->SetColor(color);
}

void StatElement::SetIcon() {
    platform::Image* icon = _statIcon.Get();
    if (!icon) return;
    icon->SetSprite(::UI::Constant::GetStatIcon(_statusType));
    icon->SetColor(UI::ColorConstant::White());
    if (auto* rect = icon->Owner().GetComponent<platform::RectTransform>()) rect->SetSizeDelta({_iconSize, _iconSize});
}

}  // namespace QARVO::Lobby::Common
