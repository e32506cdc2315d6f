/*
 * Draws a character's level as text and as a sliding bar, and swaps to the max-level panel at the
 * cap. SetData does the whole refresh, with SetMaxLevel choosing the panel from the level just
 * stored. SetNextLevel builds a sequence that ends by calling SetData again.
 */
#include "lobby/shell/common/level_info_element.h"

#include <string>

#include "platform/format/format.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "player/db/character.h"
#include "ui/helpers/ui_extension_method.h"

namespace QARVO::Lobby::Common {

void LevelInfoElement::Bind(const Parts& parts) {
    _level = platform::Ref<platform::Text>(parts.level);
    _levelSlider = platform::Ref<platform::Slider>(parts.levelSlider);
    _levelPanel = platform::Ref<platform::CanvasGroup>(parts.levelPanel);
    _maxLevelPanel = platform::Ref<platform::SceneObject>(parts.maxLevelPanel);
    _levelText = platform::Ref<platform::Text>(parts.levelText);
}

void LevelInfoElement::SetData(const QARVO::Model::DB::Character& character) {
    _character = &character;
    // Stored before SetMaxLevel runs, since that method compares this value and not the
    // character's.
    _shownLevel = character.Level;
    if (platform::Text* level = _level.Get()) UIExtensionMethod::WriteText(*level, std::to_string(character.Level));
    if (platform::Slider* slider = _levelSlider.Get()) {
        slider->SetMinValue(1);
        slider->SetMaxValue(kMaxLevel);
        // Restarts the bar at its low end, so for level 40 it sweeps from 1 to 40 on each call.
        slider->SetValue(slider->MinValue());
        platform::ValueTo(*slider, static_cast<float>(character.Level), _slideTime);
    }
    if (platform::Text* text = _levelText.Get()) UIExtensionMethod::WriteText(*text, platform::Format("{0} / {1}", character.Level, kMaxLevel));
    SetMaxLevel(kMaxLevel);
    // Comes after the texts are written so that the layout is measured with the new numbers.
    if (platform::RectTransform* rect = _levelPanelRect.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void LevelInfoElement::SetMaxLevel(int32_t maxLevel) {
    const bool atMax = _shownLevel >= maxLevel;
    if (platform::SceneObject* panel = _maxLevelPanel.Get()) panel->SetActive(atMax);
    // At level 100 of 100 the bar turns transparent and the max panel appears; at 99 it is the
    // reverse.
    if (platform::CanvasGroup* group = _levelPanel.Get()) group->SetAlpha(atMax ? 0 : 1);
}

platform::Sequence LevelInfoElement::SetNextLevel(const QARVO::Model::DB::Character& character) {
    _character = &character;
    // Hides the bar for the slam. The closing SetData brings it back through SetMaxLevel, unless
    // the cap is reached.
    if (platform::CanvasGroup* group = _levelPanel.Get()) group->SetAlpha(0);
    platform::Sequence sequence = platform::NewSequence();
    sequence.SetTarget(*this);
    UI::SlamEffect* effect = _effect.Get();
    if (!effect) return sequence;
    sequence.Append(effect->GetSequence());
    if (platform::Slider* slider = _levelSlider.Get()) sequence.Append(platform::ValueTo(*slider, static_cast<float>(character.Level), _slideTime));
    // The character outlives the bar's animation: screens keep their characters in the player cache.
    sequence.AppendCallback([this, &character] { SetData(character); });
    return sequence;
}

}  // namespace QARVO::Lobby::Common
