/*
 * Keeps the current overlay in _instance and times how long the network has been out of reach.
 * Show and Close get it through Instance, which makes a hidden one when the reference is empty,
 * while SetInstance makes a fresh one on each call. Update drives the notice from the time that
 * Show sets back to zero.
 */
#include "ui/network_lock.h"

#include <string>

#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "platform/core/log.h"
#include "platform/online/network_reachability.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/templates/ui_template.h"

NetworkLock* NetworkLock::Make(bool active) {
    const auto asset = platform::Resources::Shared().Load<platform::ObjectTemplate>(ResourcePath);
    // Each step passes nullptr on, so a missing asset, a failed parse and a failed instantiation
    // end in the same error.
    const auto parsed = asset ? platform::UiTemplate::Parse("NetworkLock", asset->Text()) : nullptr;
    NetworkLock* made = parsed ? parsed->Instantiate<NetworkLock>(nullptr) : nullptr;
    if (!made) {
        platform::Log::Error(std::string("No network lock can be made from \"") + ResourcePath + "\"");
        return nullptr;
    }
    made->Owner().SetActive(active);
    _instance = platform::Ref<NetworkLock>(made);
    return made;
}

NetworkLock* NetworkLock::Instance() {
    if (NetworkLock* live = _instance.Get()) return live;
    return Make(false);
}

void NetworkLock::Show() {
    NetworkLock* lock = Instance();
    if (!lock) return;
    lock->Owner().SetActive(true);
    // A repeated Show starts the wait for the notice anew.
    lock->_disconnectedTime = 0;
    lock->SetNotice(false);
}

void NetworkLock::Close() {
    if (NetworkLock* lock = Instance()) lock->Owner().SetActive(false);
}

void NetworkLock::SetInstance(bool active) {
    if (NetworkLock* lock = Make(active)) lock->Owner().KeepAcrossSceneLoads();
}

bool NetworkLock::IsShown() {
    // Reads the reference directly, since Instance would create an overlay just to answer.
    const NetworkLock* live = _instance.Get();
    return live && live->Owner().ActiveSelf();
}

bool NetworkLock::IsDisconnectedNoticeShown() const {
    const QvText* text = _disconnetedText.Get();
    return text && text->Owner().ActiveSelf();
}

void NetworkLock::SetNotice(bool shown) {
    if (QvText* text = _disconnetedText.Get()) text->Owner().SetActive(shown);
}

void NetworkLock::Update() {
    if (platform::online::InternetReachability() != platform::online::NetworkReachability::NotReachable) {
        // One reachable frame discards the count: 2.9 s offline, a reachable frame, then 2.9 s
        // more shows no notice.
        _disconnectedTime = 0;
        SetNotice(false);
        return;
    }
    _disconnectedTime += platform::GameLoop::Current().GetClock().DeltaTime();
    if (_disconnectedTime >= kDisconnectedNoticeSeconds) SetNotice(true);
}
