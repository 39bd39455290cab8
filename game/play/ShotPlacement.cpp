/*
 * Chooses which zone to show for a hunt from its recorded shots, and colours the outline's parts
 * to match.
 */
#include "game/play/ShotPlacement.h"

namespace rw {

void ShotPlacement::Show(HitZone zone) {
    shown_ = zone;
    for (const Part& p : Parts)
        if (Image* image = p.image.get()) image->color = zone != HitZone::None && p.zone == zone ? kStruck : kPlain;
    if (Text* t = ZoneText.get()) t->text = HitZoneCaption(zone);
    SetActive(CleanLine, zone == HitZone::HeartLungs);
}

HitZone ShotPlacement::DeerZone(const std::vector<ShotRecord>& shots) {
    HitZone struck = HitZone::None;
    // Runs from the newest shot back. A shot that took a deer ends the search at once; a mere hit
    // is kept only if none was kept before, so the latest one stays.
    for (auto s = shots.rbegin(); s != shots.rend(); ++s) {
        if (!s->hit || s->species != "Deer") continue;
        if (s->taken > 0) return s->zone;
        if (struck == HitZone::None) struck = s->zone;
    }
    return struck;
}

HitZone ShotPlacement::HuntDeerZone(const std::vector<ShotRecord>& shots) {
    for (const ShotRecord& s : shots)
        if (s.hit && s.taken > 0 && s.species == "Deer" && s.zone == HitZone::HeartLungs) return HitZone::HeartLungs;
    return DeerZone(shots);
}

}  // namespace rw
