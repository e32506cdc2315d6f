/*
 * Opens the quest popup and switches between its category views. Init prepares the views and maps
 * them by category, then SetData marks the matching tab and selects its view. A tab tap comes back
 * through OnClickQuestCategory, which deselects the old view before it calls SetData again.
 */
#include "lobby/screens/quest/quest_popup.h"

#include "platform/async/fire_and_forget.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"
#include "ui/popup/popup_opening.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Lobby::Quest {

void QuestCategoryTab::Init(Callback onClickQuestCategory) {
    if (UI::QvTabButton* button = TabButton()) button->Init();
    // Replaces the former callback, so repeated calls from SetTab do not pile up.
    onClick_ = std::move(onClickQuestCategory);
}

void QuestPopup::Show(::QuestCategoryType tabType) { platform::FireAndForget(Open(tabType), "quest popup"); }

platform::Task<void> QuestPopup::Open(::QuestCategoryType tabType) {
    // The tab type is captured by value, because the fill step may run after this function has
    // returned.
    return UI::OpenPopup<QuestPopup>(Path, {.instance = &Instance, .fill = [tabType](QuestPopup& popup) { popup.Init(tabType); }});
}

void QuestPopup::OnDestroy() {
    // Cleared only if it still points here, so an older popup going away leaves a newer one
    // registered.
    if (Instance == this) Instance = nullptr;
    BasePopup::OnDestroy();
}

void QuestPopup::Init(::QuestCategoryType tabType) {
    for (const auto& ref : _views) {
        AbstractQuestView* view = ref.Get();
        if (!view) continue;
        view->Init();
        // Deselected before its object is switched on, so that no view shows before SetData picks
        // one.
        view->Deselect();
        view->Owner().SetActive(true);
        // If two views share a category, the later one in the list takes the entry.
        _questViews[view->QuestCategory()] = view;
    }
    SetData(tabType);
}

void QuestPopup::SetData(::QuestCategoryType tabType) {
    // Stored first because SetTab compares the tabs against it.
    _selectedType = tabType;
    const auto found = _questViews.find(tabType);
    if (found == _questViews.end()) return;
    SetTab();
    _selectedView = found->second;
    _selectedView->Select();
}

void QuestPopup::SetTab() {
    for (const auto& ref : _tabButtons) {
        QuestCategoryTab* tab = ref.Get();
        if (!tab) continue;
        tab->Init([this](::QuestCategoryType category) { OnClickQuestCategory(category); });
        if (tab->QuestCategory() != _selectedType) {
            tab->Deselect();
            continue;
        }
        tab->Select();
        // The focus sits under the tabs' parent and slides along their column.
        auto* focus = _tabFocus.Get();
        const auto* target = tab->Owner().GetComponent<platform::RectTransform>();
        // Only the height changes; the focus keeps its own x.
        if (focus && target) platform::AnchorPosTo(*focus, {focus->AnchoredPosition().x, target->AnchoredPosition().y}, kFocusSeconds);
    }
}

void QuestPopup::OnClickQuestCategory(::QuestCategoryType category) {
    if (category != _selectedType) {
        // Must happen before SetData, which overwrites _selectedView.
        if (_selectedView) _selectedView->Deselect();
        _selectedView = nullptr;
        SetData(category);
    }
    // Also plays when the selected tab is tapped again, though nothing is redrawn then.
    UI::UISoundHelper::PlayAndForget(UI::UISoundHelper::ButtonClickId());
}

}  // namespace QARVO::Lobby::Quest
