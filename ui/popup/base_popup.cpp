/*
 * Runs the shared stack of open popups and the order counter that sorts them. OnShow attaches a
 * popup to its canvas, may hide the one below, numbers it and pushes it; Close takes it off,
 * restores the new top and ends in OnClose and OnCloseEvent. The back key and CloseAllPopup work
 * from the top of the same stack. Its entries do not own their popups, so code that walks it
 * allows for ones that have gone null.
 */
#include "ui/popup/base_popup.h"

#include <algorithm>
#include <memory>

#include "foundation/event_disp/params/lobby_params.h"
#include "foundation/type_name.h"
#include "platform/ui/rect_transform.h"
#include "player/helpers/top_info_helper.h"
#include "ui/message_box/message_box.h"
#include "ui/popup/character_top_info_popup.h"
#include "ui/popup/popup_canvas_set.h"
#include "ui/ui_neighbours.h"

namespace UI {
namespace {

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;

void SendTopInfo(TopInfoType topInfoType) {
    auto param = std::make_shared<QARVO::EventDisp::ChangeTopInfoParam>();
    param->TopInfoType = topInfoType;
    EventDispatcher::Instance().SendMessage(EventDpType::OnChangeTopInfo, param);
}

}  // namespace

void BasePopup::Awake() {
    canvas_ = platform::Ref<platform::Canvas>(GetComponent<platform::Canvas>());
    EventDispatcher::Instance().Register(*this);
}

void BasePopup::OnDestroy() {
    // Close has already removed its popup's entry; this covers a popup destroyed by other means.
    std::erase_if(_popups, [this](const platform::Ref<BasePopup>& entry) { return entry.Get() == this; });
    EventDispatcher::Instance().Unregister(*this);
}

platform::Canvas* BasePopup::ParentCanvas() const {
    const PopupCanvasSet* canvases = PopupCanvasSet::InForce();
    if (canvases == nullptr) return nullptr;
    // The system flag wins when both flags are set.
    if (_isSystemPopup) return canvases->SystemPopupCanvas;
    if (_isFullPopup) return canvases->FullPopupCanvas;
    return canvases->PopupCanvas;
}

void BasePopup::StretchUnder(platform::Canvas& parent) {
    auto* rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    if (rect->Owner().Parent() != &parent.Owner()) rect->SetParent(&parent.Owner());
    rect->StretchOverParent();
}

void BasePopup::Stretch() {
    if (platform::Canvas* parent = ParentCanvas()) StretchUnder(*parent);
}

void BasePopup::HideBelow(BasePopup& below) {
    if (platform::Canvas* canvas = below.Canvas()) {
        canvas->SetEnabled(false);
        below.EnableChildCanvas(false);
    }
    below.isHide_ = true;
}

void BasePopup::ShowAgain(BasePopup& below) {
    if (platform::Canvas* canvas = below.Canvas()) {
        canvas->SetEnabled(true);
        below.EnableChildCanvas(true);
        below.Stretch();
        below.Refresh();
    }
    below.isHide_ = false;
}

void BasePopup::OnShow(int32_t sortingOrder, bool preventHide, TopInfoType topInfoType) {
    preventHide_ = preventHide;
    if (platform::Button* close = _closeButton.Get()) close->onClick.AddListener([this] { Close(); });
    platform::Canvas* parent = ParentCanvas();
    if (parent) StretchUnder(*parent);
    // Must run before the push below, while LastPopup still gives the previous top; the test
    // against this keeps a popup that is shown twice from hiding itself.
    if (BasePopup* top = LastPopup(); top && top != this && _hideOtherPopup && !top->PreventHide()) HideBelow(*top);
    if (platform::Canvas* own = Canvas()) {
        own->SetOverrideSorting(true);
        // With the counter at 2 and a step of 2, a request of -1 becomes 4 and raises the counter
        // to 4; a request of 10 is used as it is and leaves the counter at 2.
        if (sortingOrder < _popupOrder) {
            sortingOrder = _popupOrder + AdditionalPopupOrder();
            _popupOrder = sortingOrder;
        }
        _order = sortingOrder;
        own->SetSortingOrder((parent ? parent->SortingOrder() : 0) + _order);
    }
    // Showing a popup again moves its entry to the top instead of adding a second one.
    std::erase_if(_popups, [this](const platform::Ref<BasePopup>& entry) { return entry.Get() == this; });
    _popups.emplace_back(this);
    LeaveLobby();
    _isClosed = false;
    SendTopInfo(topInfoType == TopInfoType::Undefined ? TopInfoHelper::BasicTopInfo : topInfoType);
    EventDispatcher::Instance().SendMessage(EventDpType::ShowPopup);
}

void BasePopup::Close() {
    if (_popups.empty()) return;
    std::erase_if(_popups, [this](const platform::Ref<BasePopup>& entry) { return entry.Get() == this; });
    BasePopup* top = LastPopup();
    if (top) {
        LeaveLobby();
        if (_hideOtherPopup) ShowAgain(*top);
        if (dynamic_cast<ICharacterTopInfoPopup*>(top)) SendTopInfo(TopInfoHelper::CharacterTopInfo);
    }
    _isClosed = true;
    // An empty stack satisfies all_of, so closing the last popup sends EnterLobby; entries of
    // destroyed popups do not block it either.
    const bool lobbyShown = std::all_of(_popups.begin(), _popups.end(), [](const platform::Ref<BasePopup>& entry) {
        return !entry || entry->IsShowLobby();
    });
    if (lobbyShown) EventDispatcher::Instance().SendMessage(EventDpType::EnterLobby);
    OnClose();
    // With orders 2 and 4 stacked, closing the upper one sets the counter back to 2; closing the
    // other gives 1, so the next popup gets 3 by the default step.
    _popupOrder = top && top->Order() >= 2 ? top->Order() : 1;
    // The stack and the counter already reflect the closing when the opener hears of it.
    if (OnCloseEvent) OnCloseEvent();
}

void BasePopup::OnClose() {
    if (platform::Button* close = _closeButton.Get()) close->onClick.RemoveAllListeners();
    platform::Destroy(Owner());
}

void BasePopup::LeaveLobby() const {
    if (!_isShowLobby) EventDispatcher::Instance().SendMessage(EventDpType::LeaveLobby);
}

void BasePopup::ResetStack() {
    // Only the entries go: no popup is closed or destroyed here, and no event is sent.
    _popups.clear();
    _popupOrder = 0;
    CreatingPopup = false;
}

BasePopup* BasePopup::LastPopup() { return _popups.empty() ? nullptr : _popups.back().Get(); }

void BasePopup::ClosePopup() {
    // LastPopup gives nullptr for a destroyed top entry, so the loop looks at the stack itself to
    // get past it.
    while (!_popups.empty()) {
        if (BasePopup* top = _popups.back().Get()) {
            CloseByBackButton(*top);
            return;
        }
        _popups.pop_back();
    }
}

void BasePopup::CloseByBackButton(BasePopup& basePopup) {
    if (UiNeighbours::TutorialStarted() || UiNeighbours::SubTutorialStarted() || basePopup.NeedUserInteraction()) return;
    // A tick-box message box is no message box: the back key closes it without its cancel action.
    if (auto* messageBox = dynamic_cast<MessageBox*>(LastPopup())) {
        messageBox->OnCancelButtonDown();
        return;
    }
    basePopup.Close();
}

std::string BasePopup::ClassName(const BasePopup& popup) {
    // typeid on a reference gives the object's own class, so UI::TooltipPopup yields TooltipPopup,
    // which CreateAsync compares with the template name.
    const std::string full = QARVO::TypeName(typeid(popup));
    const size_t separator = full.rfind("::");
    return separator == std::string::npos ? full : full.substr(separator + 2);
}

void BasePopup::CloseAllPopup() {
    // Fixed beforehand, so that a popup whose Close leaves it on the stack cannot keep the loop
    // running forever.
    const size_t rounds = _popups.size();
    for (size_t round = 0; round < rounds && !_popups.empty(); ++round) {
        if (BasePopup* top = _popups.back().Get()) {
            top->Close();
        } else {
            _popups.pop_back();
        }
    }
}

}  // namespace UI
