#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Quest {

// The name, progress bar, progress text, shortcut and claim buttons that every quest cell shows.
class QuestCellWidgets {
public:
    enum class CountText { Plain, Spaced, Floats };

    // The bar shown or not, over 0 to maxValue at value, with its "value/maximum" text.
    void SetSlider(bool active, uint64_t value, uint64_t maxValue, CountText format = CountText::Plain);
    // Which buttons show and whether the claim takes taps; a claimed row's button turns grey.
    void ShowButtons(bool active, bool completable, bool completed, bool shortcutWhenOpen);
    // The bar and its text for a row: full when claimable, else the progress up to the target.
    void ShowProgress(bool active, bool completable, bool completed, uint64_t progress, uint64_t target, CountText format);

    UI::QvButton* RewardButton() const { return _rewardButton.Get(); }
    platform::Button* ShortCutButton() const { return _shortCutButton.Get(); }
    QvText* MissionName() const { return _missionName.Get(); }

    template <class Self>
    static void DeclareWidgetFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_missionName", &QuestCellWidgets::_missionName, platform::Need::Required)
            .Reference("_slider", &QuestCellWidgets::_slider, platform::Need::Required)
            .Reference("_progressCount", &QuestCellWidgets::_progressCount, platform::Need::Required)
            .Reference("_shortCutButton", &QuestCellWidgets::_shortCutButton, platform::Need::Required)
            .Reference("_rewardButton", &QuestCellWidgets::_rewardButton, platform::Need::Required);
    }

protected:
    // "Name.3" for a tier id ending "_3"; the whole id after the dot when it has no "_".
    static std::string TierSuffix(const std::string& id);
    void WireButtons(std::function<void()> onClaim, std::function<void()> onShortcut);
    void UnwireButtons();

    platform::Ref<QvText> _missionName;
    platform::Ref<platform::Slider> _slider;
    platform::Ref<QvText> _progressCount;
    platform::Ref<platform::Button> _shortCutButton;
    platform::Ref<UI::QvButton> _rewardButton;
};

}  // namespace QARVO::Lobby::Quest
