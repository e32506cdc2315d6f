#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/locale/code_locale.h"
#include "platform/core/enum_reflection.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

QARVO_ENUM(ContentIconType, int32_t, _Undefined = 0, Quest = 1, Bag = 2, Event = 3, Map = 4, Shop = 5, MonthlyFee = 6, SeasonPass = 7,
           Package = 9, GrowthFound = 10, Ranking = 11, Friend = 12, Patrol = 13, Party = 14, Summon = 15, CharacterInfo = 16)

namespace QARVO::Lobby::MainView {

// One menu icon of the lobby. It stays locked (grey, a lock mark, no badge, a toast on tap) until the
// tutorials have opened its content or, for the ranking, until the tenth stage is cleared; open, a
// tap runs the lobby's action. Main thread only.
class UIContentIcon : public platform::Component {
public:
    static constexpr const char* RankingOpenMap = "Chapter_10";

    // The kind of the icon's text: exact member names only, else none.
    ContentIconType IconType() const;
    bool IsLocked() const { return locked; }
    // The icon's picture, which a content unlock and goods going into the bag fly to.
    platform::Image* IconImage() const { return Icon.Get(); }

    void Init(std::function<void()> onClick);
    // Recomputes and draws the lock state.
    void Refesh();
    void OnClick_Icon();

    // Whether an icon of the kind is locked now.
    static bool IsLockedNow(ContentIconType type);
    // The toast a locked icon of the kind shows; none for kinds that stay silent.
    static std::optional<CodeLocale> LockToast(ContentIconType type);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_redDotRoot", &UIContentIcon::_redDotRoot)
            .Reference("_button", &UIContentIcon::_button)
            .Reference("_lock", &UIContentIcon::_lock)
            .Reference("_name", &UIContentIcon::_name)
            .Reference("Icon", &UIContentIcon::Icon)
            .Value("_ContentIconType", &UIContentIcon::_ContentIconType);
    }

protected:
    void OnDestroy() override;

private:
    platform::Ref<platform::SceneObject> _redDotRoot;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::SceneObject> _lock;
    platform::Ref<QvText> _name;
    platform::Ref<platform::Image> Icon;
    std::string _ContentIconType;
    bool locked = false;
    bool bound_ = false;
    std::function<void()> onClick;
};

}  // namespace QARVO::Lobby::MainView
