#pragma once

#include <functional>

#include "data/battle_records/actors/character_data.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Book {

// A character of the collection book: portrait, name, and for an owned character its stars, level,
// glow and badge; a character the player lacks is drawn grey at its first portrait. With no character
// the slot takes the empty look (invisible, the lock group shown), for the last row of a grid.
class CharacterBookSlotElement : public platform::Component {
public:
    using OnClick = std::function<void(const CharacterData&)>;

    static constexpr uint8_t kMaxStars = 5;
    static constexpr const char* kBadgePrefix = "Book_Char_";

    void SetData(const CharacterData* characterInfo, OnClick onClick, bool updateRedDot);
    // The empty look when true, the filled look when false.
    void SetEmpty(bool empty);
    void OnClick_Slot();

    platform::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    const CharacterData* CharacterInfo() const { return _characterInfo; }
    platform::Image* CharacterImage() const { return _characterImage.Get(); }
    Common::RankElement* Stars() const { return _rankElement.Get(); }
    QvText* LevelText() const { return _levelText.Get(); }
    platform::Image* BackGlow() const { return _backGlowImage.Get(); }
    RedDot::RedDotView* Badge() const { return _redDotView.Get(); }
    bool ShowsLock() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &CharacterBookSlotElement::_canvasGroup, platform::Need::Required)
            .Reference("_bt", &CharacterBookSlotElement::_bt)
            .Reference("_grCharacter", &CharacterBookSlotElement::_grCharacter)
            .Reference("_characterImage", &CharacterBookSlotElement::_characterImage, platform::Need::Required)
            .Reference("_nameText", &CharacterBookSlotElement::_nameText)
            .Reference("_bgImage", &CharacterBookSlotElement::_bgImage)
            .Reference("_backGlowImage", &CharacterBookSlotElement::_backGlowImage)
            .Reference("_rankElement", &CharacterBookSlotElement::_rankElement)
            .Reference("_levelText", &CharacterBookSlotElement::_levelText)
            .Reference("_grLock", &CharacterBookSlotElement::_grLock)
            .Reference("_redDotView", &CharacterBookSlotElement::_redDotView);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Button> _bt;
    platform::Ref<platform::SceneObject> _grCharacter;
    platform::Ref<platform::Image> _characterImage;
    platform::Ref<QvText> _nameText;
    platform::Ref<platform::Image> _bgImage;
    platform::Ref<platform::Image> _backGlowImage;
    platform::Ref<Common::RankElement> _rankElement;
    platform::Ref<QvText> _levelText;
    platform::Ref<platform::SceneObject> _grLock;
    platform::Ref<RedDot::RedDotView> _redDotView;
    const CharacterData* _characterInfo = nullptr;
    OnClick _onClick;
};

}  // namespace QARVO::Lobby::Book
