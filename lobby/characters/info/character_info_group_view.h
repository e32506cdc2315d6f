#pragma once

#include "lobby/characters/info/group_view_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Lobby::CharacterPanel::Info {

// One view of the info popup's tab column. It stays active and is shown or hidden through its canvas
// group: invisible and letting touches pass until its first fade in.
class CharacterInfoGroupView : public platform::Component {
public:
    static constexpr double kFadeSeconds = 0.2;

    platform::Tween FadeIn();
    platform::Tween FadeOut();

    GroupViewType GetGroupViewType() const { return _groupViewType; }
    platform::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_groupViewType", &CharacterInfoGroupView::_groupViewType)
            .Reference("_canvasGroup", &CharacterInfoGroupView::_canvasGroup, platform::Need::Required);
    }

protected:
    void Awake() override;

private:
    platform::Tween Fade(bool shown);

    GroupViewType _groupViewType = GroupViewType::Info;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Tween _fade;
    bool _init = false;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
