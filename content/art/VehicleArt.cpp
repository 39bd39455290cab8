#include "content/art/VehicleArt.h"

#include "content/art/MeshBuilder.h"

namespace rw {

namespace {
Quaternion RotX(float d) { return Quaternion::AngleAxis(d, Vector3::right()); }
}  // namespace

std::shared_ptr<Mesh> VehicleArt::Car() {
    const Color paint{0.3f, 0.42f, 0.26f}, dark{0.1f, 0.1f, 0.1f}, glass{0.55f, 0.7f, 0.8f}, chrome{0.7f, 0.7f, 0.68f},
        light{1.0f, 0.95f, 0.7f};
    MeshBuilder b("Car");
    b.Box({0, 0.75f, 0}, {0.85f, 0.35f, 2.0f}, paint);
    b.Box({0, 1.35f, -0.35f}, {0.8f, 0.28f, 1.0f}, paint);
    b.Box({0, 1.38f, 0.66f}, {0.72f, 0.22f, 0.02f}, glass, RotX(-15));
    b.Box({0, 0.55f, 2.02f}, {0.9f, 0.12f, 0.06f}, chrome);
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        b.Box({0.55f * f, 0.85f, 2.01f}, {0.14f, 0.1f, 0.02f}, light);
        b.Box({0.81f * f, 1.38f, -0.35f}, {0.02f, 0.18f, 0.8f}, glass);
        for (float z : {-1.3f, 1.3f}) {
            b.Limb({0.78f * f, 0.42f, z}, {0.98f * f, 0.42f, z}, 0.42f, 0.42f, dark, 10);
            b.Limb({0.99f * f, 0.42f, z}, {1.0f * f, 0.42f, z}, 0.2f, 0.2f, chrome, 8);
        }
    }
    b.Limb({0, 1.15f, -2.05f}, {0, 1.15f, -2.3f}, 0.38f, 0.38f, dark, 10);  // spare wheel
    return b.Finish();
}

std::shared_ptr<Mesh> VehicleArt::JetSki() {
    const Color hull{0.92f, 0.92f, 0.9f}, stripe{0.9f, 0.3f, 0.1f}, seat{0.12f, 0.12f, 0.14f}, metal{0.3f, 0.3f, 0.32f};
    MeshBuilder b("JetSki");
    b.Ellipsoid({0, 0.32f, 0}, {0.5f, 0.3f, 1.4f}, hull, 4, 8);
    b.Box({0, 0.45f, 0.3f}, {0.46f, 0.06f, 0.5f}, stripe);
    b.Box({0, 0.68f, -0.3f}, {0.2f, 0.08f, 0.55f}, seat);
    b.Limb({0, 0.6f, 0.55f}, {0, 0.95f, 0.45f}, 0.05f, 0.04f, metal, 5);
    b.Limb({-0.35f, 0.95f, 0.45f}, {0.35f, 0.95f, 0.45f}, 0.025f, 0.025f, metal, 5);
    return b.Finish();
}

std::shared_ptr<Mesh> VehicleArt::Boat() {
    const Color hull{0.72f, 0.2f, 0.15f}, rim{0.95f, 0.95f, 0.9f}, wood{0.55f, 0.38f, 0.2f}, floor{0.42f, 0.3f, 0.18f},
        motor{0.15f, 0.15f, 0.17f};
    MeshBuilder b("Boat");
    // An open hull: a floor, two sides and a transom, so the seats and whoever sits there show.
    b.Box({0, 0.05f, -0.2f}, {0.85f, 0.05f, 1.9f}, hull);
    b.Box({0, 0.12f, -0.2f}, {0.76f, 0.02f, 1.84f}, floor);
    for (float x : {-0.8f, 0.8f}) b.Box({x, 0.33f, -0.2f}, {0.05f, 0.28f, 1.9f}, hull);
    b.Box({0, 0.33f, -2.05f}, {0.85f, 0.28f, 0.05f}, hull);
    // The bow: a box turned 45 degrees about Y, closing the front.
    b.Box({0, 0.3f, 1.65f}, {0.6f, 0.3f, 0.6f}, hull, Quaternion::AngleAxis(45, Vector3::up()));
    for (float x : {-0.82f, 0.82f}) b.Box({x, 0.63f, -0.2f}, {0.06f, 0.03f, 1.92f}, rim);
    b.Box({0, 0.63f, -2.07f}, {0.88f, 0.03f, 0.06f}, rim);
    for (float z : {-1.3f, 0.2f, 1.1f}) b.Box({0, 0.42f, z}, {0.76f, 0.04f, 0.15f}, wood);
    b.Box({0, 0.75f, -2.25f}, {0.16f, 0.25f, 0.22f}, motor);
    b.Limb({0, 0.5f, -2.3f}, {0, -0.1f, -2.3f}, 0.05f, 0.04f, motor, 5);
    return b.Finish();
}

}  // namespace rw
