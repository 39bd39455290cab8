#pragma once
// A list of listeners called in the order they were added (a button's onClick, a slider's
// onValueChanged). Listeners added or removed while the event runs take effect from its next run.
#include <functional>
#include <utility>
#include <vector>

namespace rw {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;  // > 0

    ListenerId AddListener(Listener fn) {
        listeners_.emplace_back(++lastId_, std::move(fn));
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;  // a listener may remove listeners, itself included
        for (auto& [id, fn] : snapshot)
            if (fn) fn(args...);
    }

private:
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace rw
