#include "render/gles/ViewModel.h"

#include <cmath>
#include <string>

#include "content/art/FigureArt.h"
#include "content/art/WeaponArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"
#include "kits/fps/FpsWeapon.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw {

namespace {
// The art's camera-space frame puts the grip on the view's axis; held lower right, muzzle turned
// a little inwards, it frames the lake instead of hiding the middle of it.
const Vector3 kHold{0.11f, -0.12f, 0.2f};
constexpr float kTurnIn = -3, kTiltUp = 1;
constexpr float kKickSeconds = 0.35f, kFlashSeconds = 0.05f;
}  // namespace

std::optional<ViewModel::Draw> ViewModel::Find(const Camera& camera) {
    PlayerWeapons* set = PlayerWeapons::Active();
    if (!set || set->view.get() != camera.gameObject()) return std::nullopt;
    FpsWeapon* w = set->currentWeapon();
    if (!w || !w->gameObject()->activeInHierarchy()) return std::nullopt;
    if (GameObject* model = w->model.get()) {
        if (!model->activeInHierarchy()) return std::nullopt;
        if (auto* r = model->GetComponent<MeshRenderer>(); r && r->enabled() && r->mesh) return std::nullopt;
    }
    Draw d;
    d.catalogueIndex = w->catalogueIndex >= 0 && w->catalogueIndex < WeaponArt::kCount ? w->catalogueIndex : 0;
    d.weapon = FigureArt::Get("Weapon" + std::to_string(d.catalogueIndex));
    d.hands = FigureArt::Get("Hands" + std::to_string(d.catalogueIndex));
    if (!d.weapon || !d.hands) return std::nullopt;

    Vector3 hold = kHold + WeaponArt::HoldOffset(d.catalogueIndex);
    Quaternion pose = Quaternion::Euler(-kTiltUp, kTurnIn, 0);
    if (!w->isReady() || set->isSwitching()) hold.y -= 0.22f;  // coming up from the holster
    if (w->isReloading()) pose = pose * Quaternion::Euler(12, 0, -25);
    // Breathing: a slow figure of eight, millimetres, so the gun never looks pasted on the view.
    const float now = Time::time();
    hold.x += 0.0025f * std::sin(now * 0.9f);
    hold.y += 0.0018f * std::sin(now * 1.8f);
    const float since = w->lastShotAt() < 0 ? 1e9f : now - w->lastShotAt();
    if (since < kKickSeconds) {
        const float k = std::exp(-since / 0.07f) * (1 - since / kKickSeconds);
        const float weight = WeaponArt::IsHandgun(d.catalogueIndex) ? 0.6f : 1.0f;
        hold.z -= 0.045f * k * weight;
        hold.y += 0.012f * k * weight;
        pose = pose * Quaternion::Euler(-7 * k * weight, 0, 0);
        if (since < kFlashSeconds) d.flash = FigureArt::Get("Flash" + std::to_string(d.catalogueIndex));
    }

    const Transform& t = camera.transform();
    const Quaternion q = t.rotation() * pose;
    const Vector3 p = t.position() + t.rotation() * hold;
    Vector3 cols[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
    for (int row = 0; row < 3; ++row) {
        d.at.rows[row * 4 + 0] = cols[0][row];
        d.at.rows[row * 4 + 1] = cols[1][row];
        d.at.rows[row * 4 + 2] = cols[2][row];
        d.at.rows[row * 4 + 3] = p[row];
    }
    d.at.tint = Color::white();
    return d;
}

}  // namespace rw
