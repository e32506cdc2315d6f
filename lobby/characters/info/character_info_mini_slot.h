#pragma once

#include <functional>
#include <string>

#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::CharacterPanel::Info {

// One small portrait of the info popup's strip: grey when not owned, the lit rank stars and the
// party slot number of an owned character, the rank-up mark of a party member that can rank up,
// and a highlight while it is the character shown. A tap hands its character id back.
class CharacterInfoMIniSlot : public platform::Component {
public:
    using Callback = std::function<void(const std::string&)>;

    void SetData(const std::string& id, const std::string& selectedId, Callback onClick);
    void SetSelected(const std::string& selectedId);
    void OnClick();

    const std::string& CharacterId() const { return _characterId; }
    bool IsSelected() const;
    bool IsRankUpMarked() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_characterImage", &CharacterInfoMIniSlot::_characterImage, platform::Need::Required)
            .Reference("_selected", &CharacterInfoMIniSlot::_selected)
            .Reference("_grEquipped", &CharacterInfoMIniSlot::_grEquipped)
            .Reference("_equippedSlot", &CharacterInfoMIniSlot::_equippedSlot)
            .Reference("_rankElement", &CharacterInfoMIniSlot::_rankElement)
            .Reference("_redDotView", &CharacterInfoMIniSlot::_redDotView)
            .Reference("_button", &CharacterInfoMIniSlot::_button);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Image> _characterImage;
    platform::Ref<platform::SceneObject> _selected;
    platform::Ref<platform::SceneObject> _grEquipped;
    platform::Ref<QvText> _equippedSlot;
    platform::Ref<Common::RankElement> _rankElement;
    platform::Ref<RedDot::RedDotView> _redDotView;
    platform::Ref<platform::Button> _button;
    Callback _onClick;
    std::string _characterId;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
