#pragma once
// The application losing and regaining focus (the window is minimised, covered or switched away
// from, and comes back): the pause and resume that the ad manager and others listen to. The window
// calls Notify from its event pump on the main thread; listeners run there, in the order added.
#include <functional>
#include <vector>

namespace rw {

class AppFocus {
public:
    using Listener = std::function<void(bool hasFocus)>;
    // Returns an id for Remove; never 0.
    static int Add(Listener listener);
    static void Remove(int id);
    // Tells every listener; a repeat of the current state is not passed on.
    static void Notify(bool hasFocus);
    static bool hasFocus() { return focus_; }
    static void Clear();

private:
    struct Entry {
        int id;
        Listener fn;
    };
    static inline std::vector<Entry> listeners_;
    static inline int nextId_ = 1;
    static inline bool focus_ = true;
};

}  // namespace rw
