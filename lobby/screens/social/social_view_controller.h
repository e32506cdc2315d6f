/*
 * Turns a tab click or an owner's SetData into a switch of the visible view. Init has to run
 * first, because it fills the lookup from view type to view that SetData depends on. A click keeps
 * the current board or measure and hands the new view type to SetData, which shows and fills the
 * view and starts the tab highlight. Later entries reach the selected view alone, through
 * RefreshData.
 */
#pragma once

#include <map>
#include <vector>

#include "platform/scene/frame_routine.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"
#include "ui/popup/base_ui.h"

namespace QARVO::Lobby::Social {

// The view tabs and views of the ranking and friend popups: view i belongs to tab i; one view is
// selected at a time, and the selected tab's focus image slides to it one frame after a change.
template <class TType, class TViewType, class TView, class TTab>
class SocialViewController : public UI::BaseUI {
public:
    static constexpr double kFocusSeconds = 0.3;

    void Init() {
        for (size_t i = 0; i < _tabButtons.size(); ++i) {
            if (TTab* tab = _tabButtons[i].Get()) tab->Init([this](TViewType viewType) { OnClick_ViewType(viewType); });
            TView* view = i < _views.size() ? _views[i].Get() : nullptr;
            if (!view) continue;
            // Hidden before it is activated, so a view that was inactive in the template comes up
            // at alpha 0 instead of showing until the first SetData.
            view->Deselect();
            view->Owner().SetActive(true);
            // Keyed by the view's own type, not by its index; of two views with the same type the
            // later one stays in the map.
            views_[view->ViewType()] = view;
        }
    }

    void SetData(TType type, TViewType viewType) {
        type_ = type;
        _viewType = viewType;
        const auto found = views_.find(viewType);
        if (found == views_.end()) return;
        // The old view is hidden before the new one is selected. When just the board changes, both
        // are the same object, and the reverse order would leave it hidden.
        if (TView* shown = _selectedView.Get()) shown->Deselect();
        _selectedView = platform::Ref<TView>(found->second);
        found->second->Select();
        found->second->SetData(type);
        StartRoutine([this]() -> platform::FrameRoutine { return HighlightTab(); });
    }

    void OnClick_ViewType(TViewType viewType) {
        // A click on the current tab changes nothing, whereas an owner calling SetData with the
        // same view type still gets the data set again.
        if (viewType == _viewType) return;
        if (TView* shown = _selectedView.Get()) shown->Deselect();
        SetData(type_, viewType);
    }

    void RefreshData(const typename TView::Entries& entries) {
        if (TView* shown = _selectedView.Get()) shown->RefreshData(entries);
    }

    TView* SelectedView() const { return _selectedView.Get(); }
    TViewType ShownViewType() const { return _viewType; }
    TType ShownType() const { return type_; }
    TTab* Tab(size_t i) const { return i < _tabButtons.size() ? _tabButtons[i].Get() : nullptr; }
    TView* View(TViewType viewType) const {
        const auto found = views_.find(viewType);
        return found == views_.end() ? nullptr : found->second;
    }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_tabButtons", &SocialViewController::_tabButtons, platform::Need::Required)
            .Reference("_tabFocus", &SocialViewController::_tabFocus)
            .ReferenceList("_views", &SocialViewController::_views, platform::Need::Required);
    }

protected:
    platform::FrameRoutine HighlightTab() {
        co_yield platform::WaitNextFrame{};
        for (const auto& ref : _tabButtons) {
            TTab* tab = ref.Get();
            if (!tab) continue;
            // _viewType is read after the one-frame wait, so when two changes fall in one frame
            // both routines light the later tab.
            if (tab->Type() != _viewType) {
                tab->Deselect();
                continue;
            }
            tab->Select();
            // The focus image sits beside the tabs, under the same parent, and slides along their row.
            auto* focus = _tabFocus.Get() ? _tabFocus.Get()->template GetComponent<platform::RectTransform>() : nullptr;
            const auto* target = tab->Owner().template GetComponent<platform::RectTransform>();
            if (focus && target) {
                // Just x changes: with the tab at x 240 and the focus at y -12, the slide ends at
                // (240, -12).
                platform::AnchorPosTo(*focus, {target->AnchoredPosition().x, focus->AnchoredPosition().y}, kFocusSeconds);
            }
        }
    }

    std::vector<platform::Ref<TTab>> _tabButtons;
    platform::Ref<platform::SceneObject> _tabFocus;
    std::vector<platform::Ref<TView>> _views;
    std::map<TViewType, TView*> views_;
    TType type_{};
    TViewType _viewType{};
    platform::Ref<TView> _selectedView;
};

}  // namespace QARVO::Lobby::Social
