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
    // Bird poses: "flap" (also the default), "glide", "sit", "fall", "dead".
    // Kinds: "Duck" (mallard drake), "Bird" (grey pigeon), "Crow".
    static std::shared_ptr<Mesh> Bird(std::string_view kind, std::string_view pose, float phase);
    // Deer poses: "idle" (default), "walk", "run", "drink", "dead".
    static std::shared_ptr<Mesh> Deer(std::string_view pose, float phase);
    // Dog poses: "idle" (default), "walk", "run", "sit".
    static std::shared_ptr<Mesh> Dog(std::string_view pose, float phase);
};

}  // namespace rw
