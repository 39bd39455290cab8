#pragma once
// The aim mark at the screen's centre and the hit marker that flashes over it when a shot strikes
// an animal. The mark shows while one of `showWith` (the on-foot and deer controls) is on and none
// of `hideWith` (the scopes, which bring their own cross-hairs) is; the marker shows for
// `hitMarkerSeconds` of game time after each hit. Colour and shape are plain fields for the settings
// to set; the renderer draws the shape the mark's sprite names. Reached through `Instance`.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rw {

class Crosshair : public Component {
    RW_COMPONENT(Crosshair)

public:
    enum class Shape { Cross, Dot, Circle };

    static inline Handle<Crosshair> Instance;

    Handle<GameObject> reticle;    // an Image: its sprite and colour follow `shape` and `color`
    Handle<GameObject> hitMarker;  // an Image
    std::vector<Handle<GameObject>> showWith, hideWith;
    Shape shape = Shape::Cross;
    Color color{1, 1, 1, 0.9f};
    float hitMarkerSeconds = 0.3f;  // game seconds, > 0

    // The sprite name the renderer draws for a shape: "reticle_cross", "reticle_dot", "reticle_circle".
    static std::string SpriteOf(Shape s);
    // The reticle colours a player chooses from: white, yellow, cyan, magenta. None of them leans on
    // telling red from green, and each stands out of the sky, the reeds and the water.
    static constexpr int kPaletteSize = 4;
    static Color PaletteColor(int index);  // out of range: white

    // A shot struck an animal.
    void ShowHit();
    bool hitShown() const { return hitLeft_ > 0; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float hitLeft_ = 0;
};

}  // namespace rw
