/*
 * Keeps separate listener lists for pause, focus and quit that draw their ids from one counter. An
 * id therefore names one listener across the lists, and removal needs no hint of which list holds
 * it. Raising runs a list in registration order on the caller's thread.
 */
#include "platform/scene/app_events.h"

#include <exception>
#include <string>

#include "platform/core/log.h"

namespace platform {
namespace {

template <class Listeners, class... Args>
void RaiseAll(const Listeners& registered, const char* what, Args... args) {
    // The copy keeps the iteration valid and the running callable alive when a listener adds or
    // removes entries, itself included. One removed mid-raise is still called in that raise.
    const Listeners listeners = registered;
    for (const auto& listener : listeners) {
        try {
            listener.call(args...);
        } catch (const std::exception& error) {
            Log::Error(std::string(what) + " listener failed: " + error.what());
        } catch (...) {
            Log::Error(std::string(what) + " listener failed with an unknown exception");
        }
    }
}

template <class Listeners>
void RemoveFrom(Listeners& listeners, AppEvents::ListenerId id) {
    std::erase_if(listeners, [id](const auto& listener) { return listener.id == id; });
}

}  // namespace

AppEvents::ListenerId AppEvents::AddPauseListener(std::function<void(bool)> listener) {
    // NextId() advances lastId_, so the value returned below is the id just stored; ids start at
    // 1.
    pause_.push_back({NextId(), std::move(listener)});
    return lastId_;
}

AppEvents::ListenerId AppEvents::AddFocusListener(std::function<void(bool)> listener) {
    focus_.push_back({NextId(), std::move(listener)});
    return lastId_;
}

AppEvents::ListenerId AppEvents::AddQuitListener(std::function<void()> listener) {
    quit_.push_back({NextId(), std::move(listener)});
    return lastId_;
}

void AppEvents::RemoveListener(ListenerId id) {
    RemoveFrom(pause_, id);
    RemoveFrom(focus_, id);
    RemoveFrom(quit_, id);
}

void AppEvents::RaisePause(bool paused) { RaiseAll(pause_, "Pause", paused); }

void AppEvents::RaiseFocus(bool focused) { RaiseAll(focus_, "Focus", focused); }

void AppEvents::RaiseQuit() { RaiseAll(quit_, "Quit"); }

}  // namespace platform
