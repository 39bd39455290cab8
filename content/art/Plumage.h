#pragma once
// On a mallard's template: of the copies made from it, every second one wears the hen's plumage, so
// a flock on the water is the pairs it is in spring. The count runs in creation order, so a seeded
// run dresses the same birds the same way. Main thread only.
#include "engine/core/GameObject.h"

namespace rw {

class Plumage : public Component {
    RW_COMPONENT(Plumage)
public:
    // True when the copy awoken next will be a hen.
    static bool nextIsHen();
    // The copy's drawn mallard turns hen (or stays drake).
    void Awake() override;
    bool hen() const { return hen_; }

private:
    bool hen_ = false;
};

}  // namespace rw
