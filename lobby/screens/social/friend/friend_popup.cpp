/*
 * Routes friend events and tab clicks to the friend view controller. Init wires the tabs,
 * initialises the controller and then calls SetData, which records the measure, updates the tabs
 * and points the controller at the matching view. Events that bring friend data go to whichever
 * view the controller has selected at that moment, and are dropped if there is none.
 */
#include "lobby/screens/social/friend/friend_popup.h"

#include "foundation/event_disp/params/social_params.h"
#include "platform/async/fire_and_forget.h"
#include "ui/network_lock.h"
#include "ui/popup/popup_opening.h"

namespace QARVO::Lobby::Friend {

void FriendPopup::Show(FriendType friendType) { platform::FireAndForget(Open(friendType), "friend popup"); }

platform::Task<void> FriendPopup::Open(FriendType friendType) {
    // The type is captured by value because the task may still be running after Show has returned.
    return UI::OpenPopup<FriendPopup>(Path, {.fill = [friendType](FriendPopup& popup) { popup.Init(friendType); }});
}

const QARVO::EventDisp::EventHandlerList& FriendPopup::Handlers() const {
    using namespace QARVO::EventDisp;
    // Built once and shared by all instances, which is why each handler gets the popup as self. It
    // starts from the base popup's handlers and adds three to them.
    static const EventHandlerList handlers =
        EventHandlerList(BasePopup::Handlers())
            .On(EventDpType::OnGetFriendModels,
                [](FriendPopup& self, std::shared_ptr<OnGetFriendModelsParam> param) {
                    // A missing parameter becomes an empty list, so the handler still runs and the
                    // network lock is still closed.
                    self.OnGetFriendModels(param ? param->FriendModels : AbstractFriendView::Entries());
                })
            .On(EventDpType::OnSearchFriendModel,
                [](FriendPopup& self, std::shared_ptr<OnGetFriendModelsParam> param) {
                    self.OnSearchFriendModel(param ? param->FriendModels : AbstractFriendView::Entries());
                })
            .On(EventDpType::OnChangedFriendModel, [](FriendPopup& self, std::shared_ptr<OnGetFriendModelParam> param) {
                self.OnChangedFriendModel(param ? param->FriendModel : nullptr);
            });
    return handlers;
}

void FriendPopup::Start() {
    if (platform::Button* button = _tooltipButton.Get()) {
        button->onClick.AddListener([this] {
            if (UI::DescTooltip* tooltip = _descTooltip.Get()) tooltip->SetActive(true);
        });
    }
}

void FriendPopup::OnClose() {
    // Undoes the listener added in Start, whose lambda holds this.
    if (platform::Button* button = _tooltipButton.Get()) button->onClick.RemoveAllListeners();
    BasePopup::OnClose();
}

FriendViewTab* FriendPopup::FriendAddTab() const {
    const FriendViewController* controller = _friendViewController.Get();
    return controller ? controller->FriendAddTab() : nullptr;
}

void FriendPopup::Init(FriendType friendType) {
    for (const auto& ref : _tabButtons) {
        if (FriendTypeTab* tab = ref.Get()) tab->Init([this](FriendType type) { OnClick_ViewTab(type); });
    }
    // The controller is initialised before SetData asks it to show a view.
    if (FriendViewController* controller = _friendViewController.Get()) controller->Init();
    SetData(friendType);
}

void FriendPopup::SetData(FriendType friendType) {
    _friendType = friendType;
    for (const auto& ref : _tabButtons) {
        if (FriendTypeTab* tab = ref.Get()) tab->Type() == friendType ? tab->Select() : tab->Deselect();
    }
    // Changing the measure also returns the controller to its Friend view, whatever view was open.
    if (FriendViewController* controller = _friendViewController.Get()) controller->SetData(friendType, FriendViewType::Friend);
}

void FriendPopup::OnClick_ViewTab(FriendType friendType) {
    // Clicking the current tab changes nothing. Init calls SetData directly, so opening with the
    // default type is not stopped by this check.
    if (friendType == _friendType) return;
    SetData(friendType);
}

AbstractFriendView* FriendPopup::SelectedView() const {
    const FriendViewController* controller = _friendViewController.Get();
    return controller ? controller->SelectedView() : nullptr;
}

void FriendPopup::OnGetFriendModels(const AbstractFriendView::Entries& entries) {
    if (AbstractFriendView* view = SelectedView()) view->RefreshData(entries);
    // Closed even when no view is selected; of the three friend events, only this one releases the
    // lock.
    NetworkLock::Close();
}

void FriendPopup::OnSearchFriendModel(const AbstractFriendView::Entries& entries) {
    if (AbstractFriendView* view = SelectedView()) view->RefreshData(entries);
}

void FriendPopup::OnChangedFriendModel(const std::shared_ptr<Model::DB::FriendModel>& entry) {
    // Passes a single entry, not a list, so this picks another RefreshData overload; the entry is
    // null if the event had no parameter.
    if (AbstractFriendView* view = SelectedView()) view->RefreshData(entry);
}

}  // namespace QARVO::Lobby::Friend
