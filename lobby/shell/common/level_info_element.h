/*
 * Declares the level bar's interface, its scene references and the little state it keeps between
 * calls. References arrive either from the template through DeclareFields or from code through
 * Bind, and a data call then draws into them.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/sequence.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/text.h"
#include "ui/visual/slam_effect.h"

namespace QARVO::Model::DB {
// A declaration is enough here because the header uses the class just by reference and pointer.
class Character;
}

namespace QARVO::Lobby::Common {

// A character's level bar: the number, a bar that slides up to it and "level / cap", or the
// max-level panel once the cap is reached.
class LevelInfoElement : public platform::Component {
public:
    // Upper end of the slider as well as the cap in the "level / cap" text.
    static constexpr int32_t kMaxLevel = 100;

    void SetData(const QARVO::Model::DB::Character& character);
    // Compares the cap with the level last given to SetData, so call it afterwards to apply a
    // different cap; the slider and text keep theirs.
    void SetMaxLevel(int32_t maxLevel);
    // The bar's slam, its slide to the new level and then the new numbers.
    platform::Sequence SetNextLevel(const QARVO::Model::DB::Character& character);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_slideTime", &LevelInfoElement::_slideTime)
            .Reference("_level", &LevelInfoElement::_level, platform::Need::Required)
            .Reference("_levelSlider", &LevelInfoElement::_levelSlider, platform::Need::Required)
            .Reference("_levelPanel", &LevelInfoElement::_levelPanel, platform::Need::Required)
            .Reference("_levelPanelRect", &LevelInfoElement::_levelPanelRect)
            .Reference("_maxLevelPanel", &LevelInfoElement::_maxLevelPanel, platform::Need::Required)
            .Reference("_levelText", &LevelInfoElement::_levelText, platform::Need::Required)
            .Reference("_effect", &LevelInfoElement::_effect);
    }

    // References rather than pointers, so code that binds by hand has to supply all five. The
    // layout rectangle and slam effect are left out, being optional.
    struct Parts {
        platform::Text& level;
        platform::Slider& levelSlider;
        platform::CanvasGroup& levelPanel;
        platform::SceneObject& maxLevelPanel;
        platform::Text& levelText;
    };
    void Bind(const Parts& parts);

private:
    float _slideTime = 0.3f;
    platform::Ref<platform::Text> _level;
    platform::Ref<platform::Slider> _levelSlider;
    platform::Ref<platform::CanvasGroup> _levelPanel;
    platform::Ref<platform::RectTransform> _levelPanelRect;
    platform::Ref<platform::SceneObject> _maxLevelPanel;
    platform::Ref<platform::Text> _levelText;
    platform::Ref<UI::SlamEffect> _effect;
    // Not owned: the character must outlive its use here.
    const QARVO::Model::DB::Character* _character = nullptr;
    // Starts at 0, below any positive cap, until SetData stores a real level.
    int32_t _shownLevel = 0;
};

}  // namespace QARVO::Lobby::Common
