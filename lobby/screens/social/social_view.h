#pragma once

#include <memory>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "ui/popup/base_ui.h"

namespace QARVO::Lobby::Social {

// One view of the ranking or friend popup, shown and hidden through its canvas group so that every
// view stays active: shown at alpha 1, interactable and blocking touches; hidden at alpha 0 and
// letting touches pass. TType is the board or measure it shows, TEntry the list entry it takes.
template <class TType, class TViewType, class TEntry>
class AbstractSocialView : public UI::BaseUI {
public:
    using Entries = std::vector<std::shared_ptr<TEntry>>;

    virtual void SetData(TType type) = 0;
    virtual void Select() { SetShown(true); }
    virtual void Deselect() { SetShown(false); }
    virtual void Refresh() {}
    virtual void RefreshData(const Entries& entries) = 0;

    TViewType ViewType() const { return _viewType; }
    bool IsShow() const {
        const platform::CanvasGroup* group = _canvasGroup.Get();
        return group && group->Alpha() > 0;
    }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &AbstractSocialView::_canvasGroup, platform::Need::Required)
            .Value("_viewType", &AbstractSocialView::_viewType);
    }

protected:
    void SetAlpha(float alpha) {
        if (platform::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
    }
    void SetShown(bool shown) {
        platform::CanvasGroup* group = _canvasGroup.Get();
        if (!group) return;
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    TViewType _viewType{};
};

}  // namespace QARVO::Lobby::Social
