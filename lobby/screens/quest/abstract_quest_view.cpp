/*
 * Shows and hides a quest view through its canvas group, and keeps it registered for events from
 * Awake to OnDestroy whether shown or not.
 */
#include "lobby/screens/quest/abstract_quest_view.h"

#include "lobby/screens/shop/tab_view_looks.h"

namespace QARVO::Lobby::Quest {

// Without a canvas group the view counts as hidden.
bool AbstractQuestView::IsShow() const { return _canvasGroup.Get() && _canvasGroup.Get()->Alpha() > 0; }

void AbstractQuestView::Select() { Shop::SetViewShown(_canvasGroup.Get(), true); }

void AbstractQuestView::Deselect() { Shop::SetViewShown(_canvasGroup.Get(), false); }

void AbstractQuestView::Awake() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }

void AbstractQuestView::OnDestroy() { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

}  // namespace QARVO::Lobby::Quest
