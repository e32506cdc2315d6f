/*
 * Switches a view's canvas group between shown and hidden; IsShow takes alpha above 0 as shown, a
 * missing group as hidden.
 */
#include "lobby/screens/event/abstract_event_view.h"

#include "lobby/screens/shop/tab_view_looks.h"

namespace QARVO::Lobby::Event {

bool AbstractEventView::IsShow() const { return _canvasGroup.Get() && _canvasGroup.Get()->Alpha() > 0; }

void AbstractEventView::Select() { Shop::SetViewShown(_canvasGroup.Get(), true); }

void AbstractEventView::Deselect() { Shop::SetViewShown(_canvasGroup.Get(), false); }

}  // namespace QARVO::Lobby::Event
