/*
 * Declares the monster detail page, which keeps what one opening needs: the close callback, the
 * origin of the flight and its sequence. The page does not hide itself; its opener does that
 * through the callback given to SetData.
 */
#pragma once

#include <functional>

#include "lobby/shell/common/monster_element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Lobby::Book {

// A monster's page in the collection book: the monster flies in from the grid slot that was tapped,
// growing from its size, then the page's details fade in.
class MonsterBookInfoPanel : public platform::Component {
public:
    using Action = std::function<void()>;

    // Fallbacks for the two public times below; with both, the flight takes 0.3 and the fade 0.2
    // after it, 0.5 together.
    static constexpr float kDefaultMoveTime = 0.3f;
    static constexpr float kDefaultFadeTime = 0.2f;

    // The origin supplies both the start position and the start size of the flight. Each call
    // replaces the earlier close callback.
    void SetData(const ::MonsterData& monster, platform::RectTransform* origin, Action onClose);
    void OnClick_Clise();

    Modes::MonsterElement* SelectedSlot() const { return _selectedSlot.Get(); }
    platform::CanvasGroup* BookOption() const { return _grBookOption.Get(); }

    float MoveTime = kDefaultMoveTime;
    float FadeTime = kDefaultFadeTime;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // Declared as values, so both times can be set from outside the code; the defaults hold
        // otherwise.
        fields.Value("MoveTime", &MonsterBookInfoPanel::MoveTime)
            .Value("FadeTime", &MonsterBookInfoPanel::FadeTime)
            .Reference("_grBookOption", &MonsterBookInfoPanel::_grBookOption, platform::Need::Required)
            .Reference("_selectedSlot", &MonsterBookInfoPanel::_selectedSlot, platform::Need::Required)
            .Reference("_btClose", &MonsterBookInfoPanel::_btClose);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::CanvasGroup> _grBookOption;
    platform::Ref<Modes::MonsterElement> _selectedSlot;
    platform::Ref<platform::Button> _btClose;
    // May be empty before the first SetData, which is why the click handler checks it.
    Action _onClose;
    platform::Ref<platform::RectTransform> _origin;
    // Kept as a member so that each opening hands the same sequence handle to PlayFlyIn.
    platform::Sequence flyIn_;
};

}  // namespace QARVO::Lobby::Book
