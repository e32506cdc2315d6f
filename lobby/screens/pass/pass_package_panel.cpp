/*
 * Pages through the pass banners and opens the popup of the one tapped. InitPackages sets the
 * banners up once; after that the arrow buttons go through ChangePage, which fades the banners and
 * moves _currentIndex. Both paths end in UpdateUIState, which redraws arrows and dots from that
 * index and starts ArrowRoutine for the badge-driven parts. A banner's position in _elements
 * decides which popup it opens, so the list order must match the page constants.
 */
#include "lobby/screens/pass/pass_package_panel.h"

#include "lobby/screens/pass/growth_found_popup.h"
#include "lobby/screens/pass/monthly_fee_popup.h"
#include "lobby/screens/pass/season_pass_popup.h"
#include "platform/tween/tweens.h"

namespace QARVO::Lobby::MainView {
namespace {

constexpr const char* kPlay = "Play";
const platform::Color kDotOn{1, 1, 1, 1};
const platform::Color kDotOff{0.5f, 0.5f, 0.5f, 1};

void SetPlay(const platform::Ref<platform::Animator>& animator, bool play) {
    if (platform::Animator* target = animator.Get()) target->SetBool(kPlay, play);
}

void ShowButton(const platform::Ref<platform::Button>& button, bool shown) {
    if (platform::Button* target = button.Get()) target->Owner().SetActive(shown);
}

}  // namespace

void PassPackagePanel::Awake() {
    if (platform::Button* left = _BtLeft.Get()) left->onClick.AddListener([this] { OnClick_Left(); });
    if (platform::Button* right = _BtRight.Get()) right->onClick.AddListener([this] { OnClick_Right(); });
}

void PassPackagePanel::OnDestroy() {
    if (platform::Button* left = _BtLeft.Get()) left->onClick.RemoveAllListeners();
    if (platform::Button* right = _BtRight.Get()) right->onClick.RemoveAllListeners();
}

void PassPackagePanel::InitPackages() {
    // Leaves _isInit unset, so a later call can still do the setup once there are banners.
    if (_elements.empty()) return;
    if (!_isInit) {
        SetPlay(_AnimatorRight, true);
        _currentIndex = 0;
        for (int i = 0; i < Count(); ++i) {
            PassPackageElement* element = _elements[static_cast<size_t>(i)].Get();
            if (element == nullptr) continue;
            // The index is captured by value, so each banner keeps its own page number.
            element->Init([this, i] { OnClick_PackageElement(i); });
            element->Owner().SetActive(i == 0);
            element->ResetFade(i == 0 ? 1.0f : 0.0f);
        }
        _isInit = true;
    }
    UpdateUIState();
}

void PassPackagePanel::UpdateUIState() {
    // With three banners, index 0 shows only the right arrow, index 1 both and index 2 only the
    // left.
    ShowButton(_BtLeft, _currentIndex > 0);
    ShowButton(_BtRight, _currentIndex < Count() - 1);
    for (size_t i = 0; i < _dotIndicators.size(); ++i) {
        if (platform::Image* dot = _dotIndicators[i].Get()) dot->SetColor(static_cast<int>(i) == _currentIndex ? kDotOn : kDotOff);
    }
    // Arrows and dots are set even while the panel is hidden, but the routine is started only when
    // it is active in the scene.
    if (!Owner().ActiveInHierarchy()) return;
    // Stops an earlier run that may still be waiting for its frame, so that quick page changes
    // leave one routine in charge of the arrows.
    if (arrowRoutine_) StopRoutine(arrowRoutine_);
    arrowRoutine_ = StartRoutine(ArrowRoutine());
}

bool PassPackagePanel::AnyBadge(int from, int to) const {
    // The range is half-open and clamped to the list. At index 1 of 3 the left arrow checks banner
    // 0 and the right one banner 2; at index 0 the left range is empty and gives false.
    for (int i = std::max(from, 0); i < std::min(to, Count()); ++i) {
        const PassPackageElement* element = _elements[static_cast<size_t>(i)].Get();
        if (element && element->IsActiveRedDot()) return true;
    }
    return false;
}

platform::FrameRoutine PassPackagePanel::ArrowRoutine() {
    if (_currentIndex >= 0 && _currentIndex < Count()) {
        if (PassPackageElement* current = _elements[static_cast<size_t>(_currentIndex)].Get()) current->Show();
    }
    // Both flags drop for a frame before being set again, so arrows that should play start over
    // together.
    SetPlay(_AnimatorLeft, false);
    SetPlay(_AnimatorRight, false);
    co_yield platform::WaitNextFrame{};
    SetPlay(_AnimatorLeft, AnyBadge(0, _currentIndex));
    SetPlay(_AnimatorRight, AnyBadge(_currentIndex + 1, Count()));
}

void PassPackagePanel::OnClick_Left() {
    if (_currentIndex > 0) ChangePage(_currentIndex, _currentIndex - 1);
}

void PassPackagePanel::OnClick_Right() {
    if (_currentIndex < Count() - 1) ChangePage(_currentIndex, _currentIndex + 1);
}

void PassPackagePanel::ChangePage(int fromIndex, int toIndex) {
    if (fromIndex < 0 || fromIndex >= Count() || toIndex < 0 || toIndex >= Count()) return;
    PassPackageElement* from = _elements[static_cast<size_t>(fromIndex)].Get();
    PassPackageElement* to = _elements[static_cast<size_t>(toIndex)].Get();
    _pageSequence = platform::NewSequence();
    // Appended rather than overlaid, so the old banner's 0.2 s fade comes first and the new one's
    // 0.2 s follows, 0.4 s in all.
    if (from) _pageSequence.Append(from->FadeOut());
    if (to) {
        to->Owner().SetActive(true);
        _pageSequence.Append(to->FadeIn());
    }
    _pageSequence.SetTarget(*this);
    // Moves at once, not when the fades end, so the next tap counts from the new page. It must
    // come before UpdateUIState, which reads it.
    _currentIndex = toIndex;
    UpdateUIState();
}

void PassPackagePanel::OnClick_PackageElement(int index) {
    switch (index) {
        case kSeasonPassPage: Shop::SeasonPassPopup::Show(); break;
        case kMonthlyPassPage: Shop::MonthlyFeePopup::Show(); break;
        case kGrowthFundPage: Shop::GrowthFoundPopup::Show(1); break;
        // A banner beyond the known pages can be paged to, but tapping it opens nothing.
        default: break;
    }
}

}  // namespace QARVO::Lobby::MainView
