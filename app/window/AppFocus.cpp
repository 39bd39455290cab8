/*
 * Keeps one process-wide focus state and its listeners in static members; Notify drops repeats and
 * then calls the listeners from a snapshot.
 */
#include "app/window/AppFocus.h"

#include <algorithm>

namespace rw {

int AppFocus::Add(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void AppFocus::Remove(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void AppFocus::Notify(bool hasFocus) {
    if (hasFocus == focus_) return;
    focus_ = hasFocus;
    // A copy: a listener may add or remove listeners.
    auto copy = listeners_;
    for (auto& e : copy)
        if (e.fn) e.fn(hasFocus);
}

void AppFocus::Clear() {
    // nextId_ is left running, so an id from before Clear cannot match a later entry.
    listeners_.clear();
    focus_ = true;
}

}  // namespace rw
