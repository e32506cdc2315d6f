#pragma once

#include <memory>

#include "platform/locale/system_language.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
class Image;
class SpriteFrame;
}  // namespace platform

// Shows the loading screen's logo in the player's language when it starts: the Japanese logo for
// Japanese, the Korean one for Korean, the English one for every other language. The language is the
// stored "Editor:Language" when there is one, else the device's.
class LoadingLogo : public platform::Component {
public:
    platform::Ref<platform::Image> _logoImage;
    std::shared_ptr<const platform::SpriteFrame> _english;
    std::shared_ptr<const platform::SpriteFrame> _japanese;
    std::shared_ptr<const platform::SpriteFrame> _korean;

    const std::shared_ptr<const platform::SpriteFrame>& LogoFor(platform::SystemLanguage language) const;

protected:
    void Start() override;
};
