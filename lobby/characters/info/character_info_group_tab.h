#pragma once

#include <functional>

#include "lobby/characters/info/group_view_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_tab_button.h"

namespace QARVO::Lobby::CharacterPanel::Info {

// A tab of the info popup's tab column: its click hands its GroupViewType to the popup. Selected it
// shows the enabled look, otherwise the disabled one, pressable either way.
class CharacterInfoGroupTab : public platform::Component {
public:
    using Callback = std::function<void(GroupViewType)>;

    // Only the first call takes effect.
    void Init(Callback callback);
    void Select();
    void Deselect();
    void Disable();
    void OnClick();

    GroupViewType GetGroupViewType() const { return _type; }
    UI::QvTabButton* TabButton() const { return _tabButton.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_type", &CharacterInfoGroupTab::_type).Reference("_tabButton", &CharacterInfoGroupTab::_tabButton, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GroupViewType _type = GroupViewType::Info;
    platform::Ref<UI::QvTabButton> _tabButton;
    Callback _onClickGroupViewType;
    bool _init = false;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
