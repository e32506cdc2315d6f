#pragma once

#include <vector>

#include "lobby/screens/pass/pass_package_element.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace QARVO::Lobby::MainView {

// The lobby's pass carousel: one banner at a time (season pass, monthly pass, growth fund), paged by
// arrows with a cross-fade and followed by a row of dots. An arrow plays while a banner on its side
// carries a lit badge. It is set up once; later calls only redraw the arrows, dots and frame.
class PassPackagePanel : public platform::Component {
public:
    static constexpr int kSeasonPassPage = 0;
    static constexpr int kMonthlyPassPage = 1;
    static constexpr int kGrowthFundPage = 2;

    void InitPackages();
    void OnClick_Left();
    void OnClick_Right();
    void ChangePage(int fromIndex, int toIndex);
    void UpdateUIState();
    void OnClick_PackageElement(int index);

    int CurrentIndex() const { return _currentIndex; }
    const std::vector<platform::Ref<PassPackageElement>>& Elements() const { return _elements; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_elements", &PassPackagePanel::_elements)
            .Reference("_BtLeft", &PassPackagePanel::_BtLeft)
            .Reference("_BtRight", &PassPackagePanel::_BtRight)
            .Reference("_AnimatorLeft", &PassPackagePanel::_AnimatorLeft)
            .Reference("_AnimatorRight", &PassPackagePanel::_AnimatorRight)
            .ReferenceList("_dotIndicators", &PassPackagePanel::_dotIndicators);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::FrameRoutine ArrowRoutine();
    int Count() const { return static_cast<int>(_elements.size()); }
    bool AnyBadge(int from, int to) const;

    std::vector<platform::Ref<PassPackageElement>> _elements;
    platform::Ref<platform::Button> _BtLeft;
    platform::Ref<platform::Button> _BtRight;
    platform::Ref<platform::Animator> _AnimatorLeft;
    platform::Ref<platform::Animator> _AnimatorRight;
    std::vector<platform::Ref<platform::Image>> _dotIndicators;
    int _currentIndex = 0;
    bool _isInit = false;
    platform::Sequence _pageSequence;
    platform::RoutineHandle arrowRoutine_{};
};

}  // namespace QARVO::Lobby::MainView
