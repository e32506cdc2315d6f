#pragma once

#include <cstdint>
#include <memory>

#include "data/static_data/map_group_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

class PlayerResult;

namespace QARVO::Play::View {

// One row of the result popup: a character's portrait and name, then its share of the party's damage
// and kills as bars, then the two numbers counting up.
class CharacterResult : public platform::Component {
public:
    // Challenge families never show a row as dead; elsewhere a dead character's portrait is grey.
    void SetData(::MapGroupType mainGroupType, std::shared_ptr<const ::PlayerResult> player);
    // Empty when no player is set. A sum of 0 leaves its bar empty.
    platform::Sequence GetSequence(int64_t sumDamage, int32_t sumKill);

    const ::PlayerResult* Player() const { return _player.get(); }
    bool IsDead() const { return _isDead; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_fadeTime", &CharacterResult::_fadeTime)
            .Value("_fillTime", &CharacterResult::_fillTime)
            .Value("_rollingTime", &CharacterResult::_rollingTime)
            .Reference("_characterImage", &CharacterResult::_characterImage)
            .Reference("_characterName", &CharacterResult::_characterName)
            .Reference("_damageSlider", &CharacterResult::_damageSlider)
            .Reference("_damagePanel", &CharacterResult::_damagePanel)
            .Reference("_damageRate", &CharacterResult::_damageRate)
            .Reference("_killSlider", &CharacterResult::_killSlider)
            .Reference("_killPanel", &CharacterResult::_killPanel)
            .Reference("_killRate", &CharacterResult::_killRate);
    }

private:
    float _fadeTime = 0.2f;
    float _fillTime = 0.3f;
    float _rollingTime = 0.4f;
    platform::Ref<platform::Image> _characterImage;
    platform::Ref<QvText> _characterName;
    platform::Ref<platform::Slider> _damageSlider;
    platform::Ref<platform::CanvasGroup> _damagePanel;
    platform::Ref<QvText> _damageRate;
    platform::Ref<platform::Slider> _killSlider;
    platform::Ref<platform::CanvasGroup> _killPanel;
    platform::Ref<QvText> _killRate;

    std::shared_ptr<const ::PlayerResult> _player;
    bool _isDead = false;
};

}  // namespace QARVO::Play::View
