#pragma once
// Where the shot struck, drawn: a deer's outline in parts, one per hit zone, the struck zone lit and
// named under it, with the "clean shot" line for the heart and lungs. Shown in the kill camera and
// on the completion panel; it tells, it changes no damage. Main thread.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/HuntJournal.h"

namespace rw {

class ShotPlacement : public Component {
    RW_COMPONENT(ShotPlacement)

public:
    static constexpr Color kPlain{0.9f, 0.85f, 0.72f, 0.35f};
    static constexpr Color kStruck{0.95f, 0.25f, 0.15f, 0.95f};

    struct Part {
        HitZone zone = HitZone::None;  // None: drawn only (the antlers, the tail)
        Handle<Image> image;
    };
    std::vector<Part> Parts;
    Handle<Text> ZoneText;         // the struck zone's name
    Handle<GameObject> CleanLine;  // on for the heart and lungs

    // Lights `zone`'s parts and names it; None lights nothing.
    void Show(HitZone zone);
    HitZone shown() const { return shown_; }

    // The zone to show for a hunt's shots: the last shot that took a deer, else the last that struck
    // one; None when no shot struck a deer.
    static HitZone DeerZone(const std::vector<ShotRecord>& shots);
    // The hunt's shot for the completion panel: the heart and lungs when a deer fell to them (as its
    // clean-shot line says), else DeerZone.
    static HitZone HuntDeerZone(const std::vector<ShotRecord>& shots);

private:
    HitZone shown_ = HitZone::None;
};

}  // namespace rw
