#include "render/gles/ViewModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/FigureArt.h"
#include "content/art/WeaponArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/FpsWalker.h"
#include "kits/fps/FpsWeapon.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw {

namespace {
// The art's camera-space frame puts the grip on the view's axis; held lower right, muzzle turned
// a little inwards, it frames the lake instead of hiding the middle of it.
const Vector3 kHold{0.11f, -0.12f, 0.2f};
constexpr float kTurnIn = -3, kTiltUp = 1;
constexpr float kKickSeconds = 0.35f, kFlashSeconds = 0.05f;

float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// Through a reload the left hand goes to the belt for rounds, up under the gun to feed them in with
// a few pushes, and back to its hold.
Vector3 ReloadHand(int index, float f) {
    const Vector3 hold = WeaponArt::ForeEndPoint(index);
    const Vector3 belt = Vector3{-0.06f, -0.3f, -0.1f} - hold;
    const Vector3 port = WeaponArt::IsHandgun(index) ? Vector3{0, -0.09f, -0.02f}
                                                     : Vector3{WeaponArt::GripPoint(index).x, -0.12f, 0.17f} - hold;
    if (f < 0.25f) return belt * Smooth(f / 0.25f);
    if (f < 0.45f) return Vector3::Lerp(belt, port, Smooth((f - 0.25f) / 0.2f));
    if (f < 0.85f) {
        const float push = std::max(0.0f, std::sin((f - 0.45f) / 0.4f * 3 * 2 * kPi));
        return port + Vector3{0, 0.012f, 0.02f} * push;
    }
    return port * (1 - Smooth((f - 0.85f) / 0.15f));
}

SceneBatcher::Instance Place(Vector3 p, Quaternion q) {
    SceneBatcher::Instance at;
    const Vector3 cols[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
    for (int row = 0; row < 3; ++row) {
        at.rows[row * 4 + 0] = cols[0][row];
        at.rows[row * 4 + 1] = cols[1][row];
        at.rows[row * 4 + 2] = cols[2][row];
        at.rows[row * 4 + 3] = p[row];
    }
    at.tint = Color::white();
    return at;
}
}  // namespace

ViewModel::Motion ViewModel::MotionOf(int index, float since, float fireRate, float reload, float walk, float time) {
    Motion m;
    const WeaponArt::Action a = WeaponArt::ActionOf(index);
    // A quick gun's stroke is hurried so it is home before the next shot can go.
    const float total = a.start + a.length;
    const float pace = total > 0 && fireRate > 0 ? std::min(1.0f, fireRate * 0.9f / total) : 1.0f;
    if (a.present && a.length > 0) {
        const float u = (since - a.start * pace) / (a.length * pace);
        if (u > 0 && u < 1) {
            const float s = std::sin(kPi * u);
            m.action = a.slide * s;
            m.actionSwing = a.swing * s;
            if (a.hand == WeaponArt::Action::Hand::Support) m.support = m.action;
            if (a.hand == WeaponArt::Action::Hand::Grip) {
                m.cant = (a.swing != 0 ? 8 : 18) * s;           // tipped toward the eye to work it
                if (a.swing != 0) m.gripSwing = m.actionSwing;  // the fingers ride in the loop
                else                                            // to the bolt's knob and back
                    m.grip = (a.pivot - WeaponArt::GripPoint(index)) * Smooth(std::min(u, 1 - u) / 0.2f) + m.action;
            }
        }
    }
    if (a.eject >= 0) {
        const float t = since - a.eject * pace;
        if (t >= 0 && t < kShellSeconds) {
            // Out to the right and up, then falling, tumbling end over end.
            m.shell = true;
            m.shellAt = WeaponArt::EjectionPort(index) + Vector3{0.6f, 0.9f, 0.15f} * t +
                        Vector3{0, -3.2f, 0} * (t * t);
            m.shellTurn = Quaternion::AngleAxis(75, Vector3::up()) * Quaternion::AngleAxis(900 * t, Vector3::right());
        }
    }
    if (reload >= 0 && reload < 1) m.support = ReloadHand(index, reload);
    // Two steps a second at a walk; the gun dips at each footfall and swings once a stride.
    const float w = std::clamp(walk, 0.0f, 1.5f), step = time * 2 * kPi * 1.9f;
    m.bob = {0.007f * w * std::sin(step * 0.5f), 0.005f * w * (std::cos(step) - 1), 0};
    return m;
}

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
    const int i = w->catalogueIndex >= 0 && w->catalogueIndex < WeaponArt::kCount ? w->catalogueIndex : 0;
    d.catalogueIndex = i;
    const std::string n = std::to_string(i);
    auto frame = FigureArt::Get("WeaponFrame" + n), grip = FigureArt::Get("HandsGrip" + n),
         support = FigureArt::Get("HandsSupport" + n);
    if (!frame || !grip || !support) return std::nullopt;

    const float now = Time::time();
    const float since = w->lastShotAt() < 0 ? 1e9f : now - w->lastShotAt();
    const float reload = w->isReloading() && w->reloadTime > 0
                             ? std::clamp((now - w->reloadStartedAt()) / w->reloadTime, 0.0f, 1.0f)
                             : -1;
    float walk = 0;
    if (FpsPlayer* player = set->player.get())
        if (auto* walker = player->gameObject()->GetComponent<FpsWalker>(); walker && walker->walkSpeed > 0) {
            const Vector3 v = walker->velocity();
            walk = walker->isGrounded() ? std::sqrt(v.x * v.x + v.z * v.z) / walker->walkSpeed : 0;
        }
    const Motion m = MotionOf(i, since, w->fireRate, reload, walk, now);

    Vector3 hold = kHold + WeaponArt::HoldOffset(i) + m.bob;
    Quaternion pose = Quaternion::Euler(-kTiltUp, kTurnIn, m.cant);
    if (!w->isReady() || set->isSwitching()) hold.y -= 0.22f;  // coming up from the holster
    if (reload >= 0) {
        // Brought up and in, rolled to show its underside, where the rounds go, easing in and out.
        const float r = std::clamp(std::min(reload, 1 - reload) / 0.12f, 0.0f, 1.0f);
        const float e = r * r * (3 - 2 * r);
        hold += Vector3{-0.05f, 0.05f, -0.02f} * e;
        pose = pose * Quaternion::Euler(-6 * e, -10 * e, -30 * e);
    }
    // Breathing: a slow figure of eight, millimetres, so the gun never looks pasted on the view.
    hold.x += 0.0025f * std::sin(now * 0.9f);
    hold.y += 0.0018f * std::sin(now * 1.8f);
    bool flash = false;
    if (since < kKickSeconds) {
        const float k = std::exp(-since / 0.07f) * (1 - since / kKickSeconds);
        const float weight = WeaponArt::IsHandgun(i) ? 0.6f : 1.0f;
        hold.z -= 0.045f * k * weight;
        hold.y += 0.012f * k * weight;
        pose = pose * Quaternion::Euler(-7 * k * weight, 0, 0);
        flash = since < kFlashSeconds;
    }

    const Transform& t = camera.transform();
    const Quaternion q = t.rotation() * pose;
    const Vector3 p = t.position() + t.rotation() * hold;
    // A piece `offset` from its place in the gun's frame, swung `swing` degrees about x at `pivot`.
    auto on = [&](Vector3 offset, float swing = 0, Vector3 pivot = {}) {
        const Quaternion turn = Quaternion::AngleAxis(swing, Vector3::right());
        return Place(p + q * (pivot + turn * (-pivot) + offset), q * turn);
    };
    const WeaponArt::Action a = WeaponArt::ActionOf(i);
    d.at = on({});
    d.parts.push_back({frame, d.at});
    if (auto part = FigureArt::Get("WeaponAction" + n)) d.parts.push_back({part, on(m.action, m.actionSwing, a.pivot)});
    d.parts.push_back({grip, on(m.grip, m.gripSwing, a.pivot)});
    d.parts.push_back({support, on(m.support)});
    if (flash) d.parts.push_back({FigureArt::Get("Flash" + n), d.at});
    if (m.shell) d.parts.push_back({FigureArt::Get("Shell" + n), Place(p + q * m.shellAt, q * m.shellTurn)});
    return d;
}

}  // namespace rw
