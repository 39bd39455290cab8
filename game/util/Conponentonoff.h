#pragma once
// Follows the enabled flag of the Camera on its own object: when the camera comes on, every object
// in `ObjectToOn` is switched on and every one in `ObjectToOff` off; when it goes off, the reverse.
// Checked every frame; frames without a change do nothing. A camera that starts disabled changes
// nothing until it is first enabled.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/visual/Camera.h"

namespace rw {

class Conponentonoff : public Component {
    RW_COMPONENT(Conponentonoff)
public:
    std::vector<Handle<GameObject>> ObjectToOn;
    std::vector<Handle<GameObject>> ObjectToOff;

    void Start() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void apply();

    Handle<Camera> camera_;
    bool goingin = false;
};

}  // namespace rw
