#include "lobby/screens/event/event_popup.h"

#include <algorithm>

#include "app/game_manager.h"
#include "data/static_data/event_info.h"
#include "data/static_data/needed_row.h"
#include "data/store/static_info.h"
#include "foundation/asset/asset_manager.h"
#include "foundation/extensions/scene_object_extensions.h"
#include "lobby/screens/event/stack_point_event_popup.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/main_thread.h"
#include "platform/async/settled.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/templates/ui_template.h"
#include "ui/popup/popup_opening.h"
#include "ui/sprites/constant.h"
#include "ui/sprites/sprite_names.h"

namespace QARVO::Lobby::Event {
namespace {

const StaticData::EventInfo* EventRow(const std::string& eventId) {
    const auto& table = StaticInfo::Instance().EventInfo;
    return table ? (*table)[eventId] : nullptr;
}

// A stack-point event's steps are a board of their own, opened over this popup from its tab; the
// popup keeps showing the view it showed.
bool OpensItsOwnBoard(const StaticData::EventInfo* row) { return row && row->Type == ::EventType::StackPoint; }

}  // namespace

void EventPopup::Show(const std::string& eventId, bool playAni, std::function<void()> onClose) {
    platform::FireAndForget(Open(eventId, playAni, std::move(onClose)), "event popup");
}

platform::Task<void> EventPopup::Open(std::string eventId, bool playAni, std::function<void()> onClose) {
    // When another popup is being made, whoever waits for this one to close decides again on a later
    // frame instead of waiting for good (the lobby would never finish its entry).
    auto refused = [onClose] {
        if (onClose) platform::MainThread::Post(onClose);
    };
    auto keepOnClose = [onClose](EventPopup& popup) mutable { popup.OnCloseEvent = std::move(onClose); };
    auto fill = [eventId = std::move(eventId), playAni](EventPopup& popup) { popup.RefreshEventList(eventId, playAni); };
    return UI::OpenPopup<EventPopup>(Key, {.refused = std::move(refused), .beforeShow = std::move(keepOnClose), .fill = std::move(fill)});
}

void EventPopup::Close() {
    if (EVENT_REWARDING) return;
    BasePopup::Close();
}

void EventPopup::OnDestroy() {
    // A claim pending in one of this popup's views ends with it; the flag must not hold later popups.
    EVENT_REWARDING = false;
    BasePopup::OnDestroy();
}

AbstractEventView* EventPopup::CachedView(const std::string& eventId) const {
    const auto found = _eventViews.find(eventId);
    return found == _eventViews.end() ? nullptr : found->second;
}

void EventPopup::RefreshEventList(const std::string& eventId, bool playAni) {
    Extensions::RemoveChild(_viewRoot->Owner());
    Extensions::RemoveChild(_tabRoot->Owner());
    _tabButtons.clear();
    _eventViews.clear();
    std::vector<const StaticData::EventInfo*> events;
    const ServerTime& now = GameManager::Instance().ServerTime();
    if (const auto& table = StaticInfo::Instance().EventInfo) {
        for (const StaticData::EventInfo& row : table->GetList()) {
            if ((row.IsEnable(now) || row.IsLocked(now)) && row.ShowUI) events.push_back(&row);
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const auto* a, const auto* b) { return a->DisplayOreder < b->DisplayOreder; });
    const StaticData::EventInfo* asked = EventRow(eventId);
    const bool askedForBoard = OpensItsOwnBoard(asked);
    _selectedEventId = askedForBoard ? std::string() : eventId;
    for (const StaticData::EventInfo* row : events) {
        auto* tab = _tabTemplate.Instantiate<EventViewTab>(&_tabRoot->Owner());
        if (!tab) continue;
        // Named after its event, so that each tab has a path of its own and no two tabs look alike by name.
        tab->Owner().SetName("EventViewTab_" + row->Key());
        tab->Init(row->Key(), row->Name(), [this](const std::string& id) { OnClick_ViewTab(id); });
        tab->Deselect();
        tab->Owner().SetActive(true);
        _tabButtons.push_back(tab);
        if (_selectedEventId.empty() && !OpensItsOwnBoard(row)) _selectedEventId = row->Key();
    }
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*_tabRoot);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*_viewRoot);
    _playAni = playAni;
    platform::FireAndForget(SetData(_selectedEventId), "event view");
    // On a later frame: this popup's own opening is still under way.
    if (askedForBoard) {
        platform::MainThread::Post([id = eventId] {
            if (const StaticData::EventInfo* row = EventRow(id)) StackPointEventPopup::Show(*row);
        });
    }
}

platform::Task<void> EventPopup::SetData(std::string eventId) {
    const platform::Ref<EventPopup> alive(this);
    _selectedEventId = eventId;
    StartRoutine([this]() -> platform::FrameRoutine { return HighlightTabs(); });
    platform::Task<void> background = LoadBackground(eventId);
    co_await platform::Settled(background);
    if (!alive) co_return;
    platform::Task<AbstractEventView*> load = GetEventView(eventId);
    co_await platform::Settled(load);
    if (!alive || load.IsFaulted() || load.IsCanceled()) co_return;
    AbstractEventView* view = load.Result();
    if (!view) co_return;
    // A tab pressed while this board loaded has taken over: this board stays hidden.
    if (eventId != _selectedEventId) {
        view->Deselect();
        co_return;
    }
    _selectedView = view;
    view->Select();
    view->Refresh();
}

platform::Task<void> EventPopup::LoadBackground(std::string eventId) {
    // The popup may be closed while the picture loads.
    const platform::Ref<EventPopup> alive(this);
    platform::Task<UI::Constant::SpritePtr> load = UI::Constant::GetRawBG("bg_event_" + ::UI::LowerName(eventId));
    co_await platform::Settled(load);
    if (!alive || load.IsFaulted() || load.IsCanceled()) co_return;
    UI::Constant::SpritePtr sprite = load.Result();
    if (platform::Image* image = _bgImage.Get(); image && sprite) image->SetSprite(std::move(sprite));
}

platform::Task<AbstractEventView*> EventPopup::GetEventView(std::string eventId) {
    if (AbstractEventView* cached = CachedView(eventId)) co_return cached;
    const StaticData::EventInfo* row = StaticData::NeededRow(StaticInfo::Instance().EventInfo, eventId);
    if (!row) co_return nullptr;
    const std::string key = platform::EnumToString(row->Type);
    // The popup may be closed while the view's template loads.
    const platform::Ref<EventPopup> alive(this);
    platform::Task<std::shared_ptr<platform::ObjectTemplate>> load =
        QARVO::Asset::AssetManager::LoadAsync<platform::ObjectTemplate>(QARVO::Asset::LabelType::ui, key);
    co_await platform::Settled(load);
    if (!alive || load.IsFaulted() || load.IsCanceled() || !load.Result()) co_return nullptr;
    // Another load of the same event may have finished meanwhile.
    if (AbstractEventView* cached = CachedView(eventId)) co_return cached;
    const auto parsed = platform::UiTemplate::Parse(key, load.Result()->Text());
    auto* view = parsed ? parsed->Instantiate<AbstractEventView>(&_viewRoot->Owner()) : nullptr;
    if (!view) co_return nullptr;
    view->Init(eventId, _playAni);
    _eventViews[eventId] = view;
    co_return view;
}

platform::FrameRoutine EventPopup::HighlightTabs() {
    const std::vector<EventViewTab*> tabs = _tabButtons;
    for (EventViewTab* tab : tabs) {
        if (tab->EventId() != _selectedEventId) {
            tab->Deselect();
            continue;
        }
        tab->Select();
        co_yield platform::WaitNextFrame{};
        // The tabs sit in a layout group that the focus is not part of, so it slides in world space.
        platform::RectTransform* focus = _tabFocus.Get();
        const auto* target = tab->Owner().GetComponent<platform::RectTransform>();
        if (!focus || !target) continue;
        platform::TweenFloat(focus->WorldPosition().y, target->WorldPosition().y, kFocusSeconds,
                             [focusRef = _tabFocus](float y) {
                                 if (platform::RectTransform* moved = focusRef.Get()) moved->SetWorldPosition({moved->WorldPosition().x, y});
                             });
    }
}

void EventPopup::OnClick_ViewTab(const std::string& eventId) {
    _playAni = false;
    if (const StaticData::EventInfo* row = EventRow(eventId); OpensItsOwnBoard(row)) {
        StackPointEventPopup::Show(*row);
        return;
    }
    if (eventId == _selectedEventId) return;
    if (_selectedView) _selectedView->Deselect();
    platform::FireAndForget(SetData(eventId), "event view");
}

}  // namespace QARVO::Lobby::Event
