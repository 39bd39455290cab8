#pragma once
// The animals, posed: ducks and other birds, deer and the retriever dog. Each figure faces +Z with
// Y up. Birds have their origin at the body's centre; deer and dog stand on the origin.
// `phase` is the fraction [0, 1) through the pose's loop (wing beat, stride); static poses ignore it.
#include <memory>
#include <string_view>

#include "engine/visual/Mesh.h"

namespace rw {

class AnimalArt {
public:
    // Bird poses: "flap" (also the default), "glide", "takeoff", "land" (braking onto the water), "sit",
    // "fall", "dead". Kinds: "Duck" (mallard drake), "DuckHen" (mallard hen), "Bird" (grey pigeon), "Crow".
    static std::shared_ptr<Mesh> Bird(std::string_view kind, std::string_view pose, float phase);
    // Deer poses: "idle" (default), "walk", "trot", "run" (fleeing, bounding), "drink", "fall" (once
    // through, `phase` 0 when shot to 1 on its flank), "dead". A buck has antlers, a doe none.
    static std::shared_ptr<Mesh> Deer(std::string_view pose, float phase, bool antlers = true);
    // Dog poses: "idle" (default), "walk", "run", "carry" (walking with a bird in its mouth), "swim"
    // (legs paddling, the back awash when the water is 0.45 m above the feet), "sit".
    static std::shared_ptr<Mesh> Dog(std::string_view pose, float phase);
};

}  // namespace rw
