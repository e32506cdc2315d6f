#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace platform {

// A list of listeners that a widget calls when something happens to it (a button's click, a slider's
// new value). Invoke runs the listeners registered when it starts, in the order they were added;
// listeners added or removed meanwhile take effect from the next Invoke. A listener that throws is
// logged as an error and the others still run. Main thread only.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    // Unknown ids are ignored.
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const auto& entry : snapshot) {
            try {
                entry.call(args...);
            } catch (const std::exception& error) {
                Log::Error(std::string("A UI event listener failed: ") + error.what());
            } catch (...) {
                Log::Error("A UI event listener failed with an unknown error");
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener call;
    };

    ListenerId lastId_ = 0;
    std::vector<Entry> listeners_;
};

}  // namespace platform
