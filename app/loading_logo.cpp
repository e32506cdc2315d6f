/*
 * Sets the logo's sprite at start from the start-up language; nothing here follows a later change
 * of language, and without an image component nothing is set.
 */
#include "app/loading_logo.h"

#include "foundation/locale/language_choice.h"
#include "platform/ui/image.h"

const std::shared_ptr<const platform::SpriteFrame>& LoadingLogo::LogoFor(platform::SystemLanguage language) const {
    switch (language) {
        case platform::SystemLanguage::Japanese: return _japanese;
        case platform::SystemLanguage::Korean: return _korean;
        default: return _english;
    }
}

void LoadingLogo::Start() {
    if (platform::Image* logo = _logoImage.Get()) logo->SetSprite(LogoFor(LanguageChoice::StartupLanguage()));
}
