/*
 * Turns a row's state flags into what the bar, the count text and the two buttons show.
 * ShowProgress picks the value and leaves the drawing to SetSlider; ShowButtons chooses between
 * shortcut and claim. Nothing about the row is stored here, so callers pass the full state each
 * time, and a widget that is not there is skipped.
 */
#include "lobby/screens/quest/quest_cell_widgets.h"

#include <algorithm>

#include "foundation/extensions/number_text.h"
#include "ui/widgets/gray_extension.h"

namespace QARVO::Lobby::Quest {

void QuestCellWidgets::SetSlider(bool active, uint64_t value, uint64_t maxValue, CountText format) {
    if (platform::Slider* slider = _slider.Get()) {
        slider->Owner().SetActive(active);
        // The range is set before the value, so the value meets this row's limits and not those of
        // the row shown before.
        slider->SetMinValue(0);
        slider->SetMaxValue(static_cast<float>(maxValue));
        slider->SetValueWithoutNotify(static_cast<float>(value));
    }
    // The text is written even when the bar is hidden, since the active flag applies to the slider
    // alone.
    QvText* count = _progressCount.Get();
    if (!count) return;
    switch (format) {
        case CountText::Plain:
            count->SetText(Extensions::ToThousandString(value) + "/" + Extensions::ToThousandString(maxValue));
            break;
        case CountText::Spaced:
            count->SetText(Extensions::ToThousandString(value) + " / " + Extensions::ToThousandString(maxValue));
            break;
        case CountText::Floats:
            // Plain digits, without the thousands formatting of the other two styles.
            count->SetText(std::to_string(value) + "/" + std::to_string(maxValue));
            break;
    }
}

void QuestCellWidgets::ShowProgress(bool active, bool completable, bool completed, uint64_t progress, uint64_t target,
                                    CountText format) {
    // An inactive row counts as 0 of its target; the bar itself disappears only if the row is
    // completed.
    if (!active) return SetSlider(!completed, 0, target, format);
    if (format == CountText::Floats) return SetSlider(true, progress < target && !completable ? progress : target, target, format);
    // A claimable row shows full even if its counter is lower: 3 of 5 reads 5/5. Otherwise 7 of 5
    // is capped at 5.
    SetSlider(true, completable ? target : std::min(progress, target), target, format);
}

void QuestCellWidgets::ShowButtons(bool active, bool completable, bool completed, bool shortcutWhenOpen) {
    platform::Button* shortcut = _shortCutButton.Get();
    UI::QvButton* claim = _rewardButton.Get();
    if (shortcut) shortcut->Owner().SetActive(active && shortcutWhenOpen && !completable);
    if (claim) {
        claim->SetEnable(completable);
        // The exact opposite of the shortcut's condition, so one of the two buttons shows at a
        // time. An open row without a shortcut gets the claim button, disabled.
        claim->Owner().SetActive(!active || !shortcutWhenOpen || completable);
        UI::GrayExtension::SetGray(*claim, completed, false);
    }
}

std::string QuestCellWidgets::TierSuffix(const std::string& id) {
    // Cuts at the last underscore, so "A_B_3" gives "3".
    const size_t cut = id.rfind('_');
    return cut == std::string::npos ? id : id.substr(cut + 1);
}

void QuestCellWidgets::WireButtons(std::function<void()> onClaim, std::function<void()> onShortcut) {
    // Listeners are added, not replaced: wiring the same cell twice would run its callbacks twice
    // per tap.
    if (UI::QvButton* claim = _rewardButton.Get()) claim->onClick.AddListener(std::move(onClaim));
    if (platform::Button* shortcut = _shortCutButton.Get()) shortcut->onClick.AddListener(std::move(onShortcut));
}

void QuestCellWidgets::UnwireButtons() {
    if (UI::QvButton* claim = _rewardButton.Get()) claim->onClick.RemoveAllListeners();
    if (platform::Button* shortcut = _shortCutButton.Get()) shortcut->onClick.RemoveAllListeners();
}

}  // namespace QARVO::Lobby::Quest
