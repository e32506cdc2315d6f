/*
 * Declares a popup that holds the chosen measure and leaves the views to a controller. Show opens
 * it and hands the measure to Init, after which tab clicks go through OnClick_ViewTab to SetData.
 * The three event methods are called from Handlers and act on the controller's selected view.
 */
#pragma once

#include <vector>

#include "lobby/screens/social/friend/friend_views.h"
#include "ui/message_box/desc_tooltip.h"
#include "ui/popup/base_popup.h"

namespace QARVO::Lobby::Friend {

// The friend list: a tab per measure and, inside, the leaderboard of the player and their friends,
// the search that adds friends and the list that removes them. A player keeps at most 20 friends.
class FriendPopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "FriendPopup";

    // Starts the opening without waiting for it, so the popup may not exist yet when this returns.
    static void Show(FriendType friendType);

    void Init(FriendType friendType);
    void SetData(FriendType friendType);
    void OnClick_ViewTab(FriendType friendType);
    void OnGetFriendModels(const AbstractFriendView::Entries& entries);
    void OnSearchFriendModel(const AbstractFriendView::Entries& entries);
    void OnChangedFriendModel(const std::shared_ptr<Model::DB::FriendModel>& entry);

    FriendType ShownType() const { return _friendType; }
    FriendViewController* Controller() const { return _friendViewController.Get(); }
    // Null past the end: with 3 tabs, Tab(3) gives null.
    FriendTypeTab* Tab(size_t i) const { return i < _tabButtons.size() ? _tabButtons[i].Get() : nullptr; }
    // Null without a controller.
    FriendViewTab* FriendAddTab() const;

    const QARVO::EventDisp::EventHandlerList& Handlers() const override;
    void OnClose() override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_tooltipButton", &FriendPopup::_tooltipButton)
            .Reference("_descTooltip", &FriendPopup::_descTooltip)
            .ReferenceList("_tabButtons", &FriendPopup::_tabButtons, platform::Need::Required)
            .Reference("_friendViewController", &FriendPopup::_friendViewController, platform::Need::Required);
    }

protected:
    void Start() override;

private:
    static platform::Task<void> Open(FriendType friendType);
    AbstractFriendView* SelectedView() const;

    // The tooltip button and its tooltip are optional; a missing one just leaves the tooltip
    // closed.
    platform::Ref<platform::Button> _tooltipButton;
    platform::Ref<UI::DescTooltip> _descTooltip;
    std::vector<platform::Ref<FriendTypeTab>> _tabButtons;
    platform::Ref<FriendViewController> _friendViewController;
    // Compared with the clicked type in OnClick_ViewTab, so SetData must keep it equal to the
    // measure shown.
    FriendType _friendType = FriendType::BattlePower;
};

}  // namespace QARVO::Lobby::Friend
