#pragma once
// Stand-in for the interface button of the house ad panels until engine/ui has one: listeners
// attached by code, run by Click (the pointer hit test, the driver or a test).
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace rw {

class AdButton : public Component {
    RW_COMPONENT(AdButton)

public:
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void Click() {
        auto run = listeners_;  // a listener may add listeners
        for (auto& fn : run) fn();
    }
    size_t listenerCount() const { return listeners_.size(); }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace rw
