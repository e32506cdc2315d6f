/*
 * Copies the mails of the player cache into a vector and serves them to a virtual list as its data
 * source. Awake must run first: it attaches the source and measures the row height that the list
 * later asks for. SetData refills the vector and either shows the empty notice or reloads the
 * list, which then calls back for the count, the size and the cells. OnMailReceive repeats the
 * same path.
 */
#include "lobby/screens/mail/mail_panel.h"

#include <string>

#include "lobby/shell/red_dot/red_dot_manager.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::Mail {

const QARVO::EventDisp::EventHandlerList& MailPanel::Handlers() const {
    using namespace QARVO::EventDisp;
    // Built once and shared by all panels, so the handler takes the panel as an argument instead
    // of capturing one.
    static const EventHandlerList handlers = EventHandlerList().On(
        EventDpType::OnMailReceive, [](MailPanel& self, std::shared_ptr<EventParamType>) { self.OnSeasonPassReceive(); });
    return handlers;
}

void MailPanel::Awake() {
    QARVO::EventDisp::EventDispatcher::Instance().Register(*this);
    if (platform::VirtualList* scroller = _scroller.Get()) scroller->SetDataSource(this);
    const MailElement* cell = _mailElement.Get();
    // Rows share the template's height; without a template or its rectangle the height is 0.
    const auto* rect = cell ? cell->Owner().GetComponent<platform::RectTransform>() : nullptr;
    _cellSize = rect ? rect->Size().y : 0;
    if (platform::Button* close = _closeButton.Get()) close->onClick.AddListener([this] { Owner().SetActive(false); });
}

void MailPanel::OnDestroy() {
    if (platform::Button* close = _closeButton.Get()) close->onClick.RemoveAllListeners();
    QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this);
}

void MailPanel::SetData() {
    _mails.clear();
    for (const auto& [serial, mail] : MyInfo::Mails()) _mails.push_back(mail);
    const bool empty = _mails.empty();
    if (QvText* notice = _nonePanel.Get()) notice->Owner().SetActive(empty);
    platform::VirtualList* scroller = _scroller.Get();
    platform::ScrollRect* scroll = scroller ? scroller->GetScrollRect() : nullptr;
    // An empty mailbox skips the reload and hides the list's content instead.
    if (platform::RectTransform* content = scroll ? scroll->Content() : nullptr) content->Owner().SetActive(!empty);
    if (!empty) RefreshView();
}

void MailPanel::RefreshView() {
    if (_sequence.IsActive()) _sequence.Complete();
    _sequence = platform::NewSequence();
    platform::VirtualList* scroller = _scroller.Get();
    if (!scroller) return;
    // Passing the current position back keeps the player's place in the list.
    scroller->ReloadData(scroller->NormalizedScrollPosition());
    scroller->RefreshActiveCellViews();
}

void MailPanel::OnSeasonPassReceive() {
    SetData();
    RedDot::RedDotManager::Instance().RefreshModel(RedDot::RedDotType::MailIcon);
}

int MailPanel::GetNumberOfCells(platform::VirtualList&) { return static_cast<int>(_mails.size()); }

float MailPanel::GetCellViewSize(platform::VirtualList&, int) { return _cellSize; }

platform::VirtualListCell* MailPanel::GetCellView(platform::VirtualList& scroller, int dataIndex, int) {
    const MailElement* cellTemplate = _mailElement.Get();
    // The sign is tested before the cast, since -1 as size_t would be a huge index.
    if (!cellTemplate || dataIndex < 0 || static_cast<size_t>(dataIndex) >= _mails.size()) return nullptr;
    auto* cell = dynamic_cast<MailElement*>(scroller.GetCellView(*cellTemplate));
    if (!cell) return nullptr;
    cell->Owner().SetActive(true);
    cell->Owner().SetName("MailElement " + std::to_string(dataIndex));
    cell->SetData(_mails[static_cast<size_t>(dataIndex)]);
    return cell;
}

}  // namespace QARVO::Lobby::Mail
