#pragma once
// The gun in the player's hands, drawn over the world from the main camera: the weapon in hand of
// the enabled weapon set whose view is that camera, held by the hands. Nothing while the weapon's
// model is hidden (a sniper scope is up), while the scene gives the model a mesh of its own, or
// when the camera is not the player's (cut-scenes, vehicles). The gun dips while it is being drawn,
// sways a little at rest and bobs with the player's stride, kicks back and up with each shot, its
// muzzle flashing for the first frames; then the hands work its action (the pump racked, the lever
// swung, the bolt drawn) and the spent case flies out to the right. Reloading, the gun tilts and
// the left hand fetches rounds and feeds them in. GPU-free, so it is tested headless.
#include <memory>
#include <optional>
#include <vector>

#include "engine/visual/Mesh.h"
#include "render/gles/SceneBatcher.h"

namespace rw {

class Camera;

class ViewModel {
public:
    struct Part {
        std::shared_ptr<const Mesh> mesh;
        SceneBatcher::Instance at;
    };
    struct Draw {
        // The gun, its worked part, each hand, and for a moment the flash and a flying case.
        std::vector<Part> parts;
        SceneBatcher::Instance at;  // the gun's own frame in the world
        int catalogueIndex = 0;
    };
    // Where the moving pieces are, in the gun's frame (metres, degrees).
    struct Motion {
        Vector3 action;         // the worked part's slide
        float actionSwing = 0;  // and swing about its pivot
        Vector3 grip, support;  // how far each hand has left its hold
        float gripSwing = 0;    // the right hand swinging with a lever
        float cant = 0;         // degrees the gun rolls toward the eye while the right hand works it
        bool shell = false;     // a spent case in the air, where and how turned
        Vector3 shellAt;
        Quaternion shellTurn;
        Vector3 bob;  // the whole gun, in the camera's space
    };
    // `sinceShot` seconds after the last shot (large: none yet), `reload` the fraction of a reload
    // done (< 0: not reloading), `walk` the stride's speed over the walking speed, at game time `time`.
    static Motion MotionOf(int catalogueIndex, float sinceShot, float fireRate, float reload, float walk, float time);

    // Vertical field of view the hands are drawn with, whatever the camera's zoom; degrees.
    static constexpr float kFieldOfView = 55;
    static constexpr float kShellSeconds = 0.45f;  // a case's flight

    static std::optional<Draw> Find(const Camera& camera);
};

}  // namespace rw
