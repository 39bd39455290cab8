/*
 * Maps a sprite name to a tile colour and a list of rounded rectangles that make up its picture.
 * The two lookups are separate chains of string comparisons with their own fallbacks, so a new
 * icon needs a branch in both, spelled the same. List order is paint order: scenery comes first
 * and small details last, and moving an entry can hide it behind a larger one.
 */
#include "content/art/AdIconArt.h"

namespace rw {

Color AdIconArt::Background(const std::string& sprite) {
    if (sprite == "adicon_duck") return {0.45f, 0.7f, 0.9f};
    if (sprite == "adicon_deer") return {0.85f, 0.62f, 0.35f};
    if (sprite == "adicon_boat") return {0.2f, 0.45f, 0.7f};
    if (sprite == "adicon_fish") return {0.15f, 0.55f, 0.55f};
    if (sprite == "adicon_camp") return {0.12f, 0.15f, 0.3f};
    if (sprite == "adicon_weapon") return {0.78f, 0.7f, 0.52f};
    // Reached by any name not matched above; Parts has a matching fallback of its own.
    return {0.4f, 0.4f, 0.45f};
}

std::vector<AdIconArt::Part> AdIconArt::Parts(const std::string& sprite) {
    const Color white{1, 1, 1}, dark{0.1f, 0.1f, 0.1f};
    if (sprite == "adicon_duck") {
        // The body reaches down to 0.48 + 0.3 = 0.78, past the waterline at 0.72, so the duck sits
        // in the water rather than on its edge.
        const Color body{0.45f, 0.32f, 0.2f}, head{0.1f, 0.45f, 0.2f}, bill{0.98f, 0.75f, 0.1f};
        return {
            {0.0f, 0.72f, 1.0f, 0.28f, {0.25f, 0.5f, 0.75f}, 0.0f},  // water
            {0.18f, 0.48f, 0.56f, 0.3f, body, 0.15f},                // body
            {0.55f, 0.26f, 0.24f, 0.24f, head, 0.12f},               // head
            {0.76f, 0.36f, 0.16f, 0.07f, bill, 0.03f},               // bill
            {0.63f, 0.32f, 0.05f, 0.05f, dark, 0.025f},              // eye
            {0.5f, 0.5f, 0.1f, 0.04f, white, 0.02f},                 // neck ring
        };
    }
    if (sprite == "adicon_weapon") {  // the shop's rifle on its rack, a price tag hanging below
        // Stock, receiver and barrel overlap by 0.02 (the stock ends at 0.36, the receiver starts
        // at 0.34), which leaves no gap between them.
        const Color wood{0.5f, 0.3f, 0.15f}, metal{0.18f, 0.19f, 0.21f}, gold{0.95f, 0.75f, 0.2f};
        return {
            {0.0f, 0.82f, 1.0f, 0.18f, {0.42f, 0.28f, 0.16f}, 0.0f},  // the counter
            {0.06f, 0.42f, 0.3f, 0.16f, wood, 0.05f},                 // stock
            {0.34f, 0.42f, 0.2f, 0.11f, metal, 0.02f},                // receiver
            {0.52f, 0.44f, 0.42f, 0.05f, metal, 0.02f},               // barrel
            {0.36f, 0.32f, 0.26f, 0.07f, dark, 0.03f},                // scope
            {0.44f, 0.53f, 0.04f, 0.08f, metal, 0.01f},               // trigger
            {0.55f, 0.6f, 0.24f, 0.16f, gold, 0.04f},                 // price tag
            {0.6f, 0.65f, 0.05f, 0.05f, white, 0.025f},
        };
    }
    if (sprite == "adicon_deer") {
        // The face is symmetrical about x = 0.5, so a part moved on one side needs its twin moved
        // too: the left eye spans 0.38 to 0.44, the right 0.56 to 0.62.
        const Color coat{0.55f, 0.35f, 0.18f}, antler{0.95f, 0.9f, 0.8f};
        return {
            {0.0f, 0.8f, 1.0f, 0.2f, {0.35f, 0.55f, 0.25f}, 0.0f},  // grass
            {0.3f, 0.34f, 0.4f, 0.5f, coat, 0.18f},                 // head
            {0.4f, 0.7f, 0.2f, 0.14f, {0.3f, 0.2f, 0.12f}, 0.06f},  // muzzle
            {0.38f, 0.48f, 0.06f, 0.06f, dark, 0.03f},              // eyes
            {0.56f, 0.48f, 0.06f, 0.06f, dark, 0.03f},
            {0.22f, 0.1f, 0.06f, 0.28f, antler, 0.03f},  // antlers
            {0.72f, 0.1f, 0.06f, 0.28f, antler, 0.03f},
            {0.14f, 0.14f, 0.16f, 0.05f, antler, 0.02f},
            {0.7f, 0.14f, 0.16f, 0.05f, antler, 0.02f},
        };
    }
    if (sprite == "adicon_boat") {
        // The mast ends at 0.6, just below the hull's top at 0.58, and the sails stop 0.01 short
        // of it on either side.
        return {
            {0.0f, 0.7f, 1.0f, 0.3f, {0.1f, 0.3f, 0.55f}, 0.0f},         // sea
            {0.15f, 0.58f, 0.7f, 0.14f, {0.6f, 0.25f, 0.15f}, 0.06f},    // hull
            {0.47f, 0.15f, 0.05f, 0.45f, {0.35f, 0.25f, 0.15f}, 0.02f},  // mast
            {0.22f, 0.18f, 0.24f, 0.36f, white, 0.04f},                  // sails
            {0.53f, 0.22f, 0.2f, 0.3f, {0.95f, 0.9f, 0.8f}, 0.04f},
        };
    }
    if (sprite == "adicon_fish") {
        const Color fish{0.95f, 0.55f, 0.2f};
        return {
            {0.15f, 0.35f, 0.5f, 0.3f, fish, 0.15f},                   // body
            {0.62f, 0.38f, 0.2f, 0.24f, {0.9f, 0.45f, 0.15f}, 0.04f},  // tail
            {0.24f, 0.44f, 0.06f, 0.06f, dark, 0.03f},                 // eye
            {0.2f, 0.15f, 0.06f, 0.06f, white, 0.03f},                 // bubbles
            {0.12f, 0.05f, 0.04f, 0.04f, white, 0.02f},
        };
    }
    if (sprite == "adicon_camp") {
        // Tent, door and fire all end at 0.8, slightly inside the ground that starts at 0.78, so
        // they share one footing.
        return {
            {0.0f, 0.78f, 1.0f, 0.22f, {0.15f, 0.3f, 0.15f}, 0.0f},     // ground
            {0.7f, 0.12f, 0.14f, 0.14f, {0.95f, 0.95f, 0.8f}, 0.07f},   // moon
            {0.25f, 0.4f, 0.5f, 0.4f, {0.85f, 0.5f, 0.15f}, 0.05f},     // tent
            {0.44f, 0.55f, 0.12f, 0.25f, {0.3f, 0.15f, 0.05f}, 0.02f},  // its door
            {0.1f, 0.66f, 0.1f, 0.14f, {1.0f, 0.75f, 0.1f}, 0.05f},     // fire
        };
    }
    // A single centred disc: 0.3 + 0.4 / 2 = 0.5, and a radius of 0.2 is half its size.
    return {{0.3f, 0.3f, 0.4f, 0.4f, {1, 0.8f, 0.2f}, 0.2f}};
}

}  // namespace rw
