#include "content/art/VehicleArt.h"

#include <cmath>

#include "content/art/MeshBuilder.h"

namespace rw {

namespace {
Quaternion RotX(float d) { return Quaternion::AngleAxis(d, Vector3::right()); }
Quaternion RotY(float d) { return Quaternion::AngleAxis(d, Vector3::up()); }

const Color kTyre{0.1f, 0.1f, 0.1f}, kRim{0.72f, 0.72f, 0.7f}, kHub{0.3f, 0.3f, 0.32f};

// A tyre round a steel rim on both faces, with wheel nuts that show it turning.
void Wheel(MeshBuilder& b, float r) {
    b.Limb({-0.13f, 0, 0}, {0.13f, 0, 0}, r, r, kTyre, 12);
    for (float f : {-1.0f, 1.0f}) {
        b.Limb({0.12f * f, 0, 0}, {0.135f * f, 0, 0}, r * 0.58f, r * 0.58f, kRim, 10);
        b.Limb({0.13f * f, 0, 0}, {0.16f * f, 0, 0}, r * 0.18f, r * 0.16f, kHub, 6);
        for (int i = 0; i < 4; ++i) {
            const float a = kPi * 0.5f * static_cast<float>(i);
            b.Box({0.14f * f, r * 0.32f * std::sin(a), r * 0.32f * std::cos(a)}, {0.012f, 0.022f, 0.022f}, kHub);
        }
    }
}

// An open four-by-four: bonnet, tub with seats, windscreen and roll bar, flared wings over the
// wheels, the spare on the tailgate.
void Body(MeshBuilder& b) {
    const Color paint{0.64f, 0.17f, 0.12f}, trim{0.14f, 0.13f, 0.12f}, seat{0.3f, 0.22f, 0.16f},
        glass{0.55f, 0.7f, 0.8f}, light{1.0f, 0.95f, 0.7f};
    b.Box({0, 0.6f, 0.05f}, {0.78f, 0.14f, 1.9f}, trim);                        // chassis under everything
    b.Box({0, 0.76f, -0.45f}, {0.8f, 0.03f, 1.2f}, trim);                       // the tub's floor
    b.Box({0, 1.0f, 1.35f}, {0.84f, 0.28f, 0.62f}, paint);                      // bonnet
    b.Box({0, 1.285f, 1.3f}, {0.5f, 0.012f, 0.5f}, Color{0.55f, 0.15f, 0.1f});  // its raised centre
    b.Box({0, 0.98f, 1.975f}, {0.6f, 0.2f, 0.02f}, trim);                       // grille
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        b.Box({0.84f * f, 0.99f, -0.46f}, {0.04f, 0.29f, 1.19f}, paint);  // tub sides
        b.Ellipsoid({0.58f * f, 1.02f, 1.98f}, {0.1f, 0.1f, 0.03f}, light, 2, 8);
        for (float z : {-1.3f, 1.3f}) b.Box({0.86f * f, 0.94f, z}, {0.12f, 0.035f, 0.52f}, trim);  // wings
        // Windscreen posts and the roll bar's hoops.
        b.Limb({0.8f * f, 1.28f, 0.72f}, {0.8f * f, 1.86f, 0.6f}, 0.03f, 0.03f, trim, 5);
        b.Limb({0.8f * f, 1.28f, -0.95f}, {0.8f * f, 2.02f, -0.95f}, 0.04f, 0.04f, trim, 6);
        // Front seats: cushion and back.
        b.Box({0.4f * f, 1.15f, -0.25f}, {0.26f, 0.05f, 0.25f}, seat);
        b.Box({0.4f * f, 1.45f, -0.52f}, {0.26f, 0.3f, 0.05f}, seat, RotX(-8));
    }
    b.Box({0, 0.99f, -1.66f}, {0.84f, 0.29f, 0.04f}, paint);  // tailgate
    b.Box({0, 1.87f, 0.6f}, {0.83f, 0.03f, 0.03f}, trim);
    b.Box({0, 1.57f, 0.665f}, {0.77f, 0.27f, 0.012f}, glass, RotX(-12));
    b.Limb({-0.8f, 2.02f, -0.95f}, {0.8f, 2.02f, -0.95f}, 0.04f, 0.04f, trim, 6);
    b.Box({0, 1.15f, -1.25f}, {0.72f, 0.05f, 0.3f}, seat);                      // rear bench
    b.Box({0, 1.2f, 0.62f}, {0.78f, 0.08f, 0.1f}, trim);                        // dashboard
    b.Limb({-0.4f, 1.1f, 0.6f}, {-0.4f, 1.36f, 0.36f}, 0.02f, 0.02f, trim, 4);  // steering column
    b.Limb({-0.4f, 1.37f, 0.35f}, {-0.4f, 1.4f, 0.32f}, 0.17f, 0.17f, trim, 10);
    b.Box({0, 0.62f, 2.06f}, {0.96f, 0.07f, 0.08f}, trim);  // bumpers
    b.Box({0, 0.62f, -1.74f}, {0.9f, 0.07f, 0.08f}, trim);
    b.Push({0, 1.15f, -1.86f}, RotY(90));  // the spare, on the tailgate
    Wheel(b, 0.38f);
    b.Pop();
}
}  // namespace

std::array<Vector3, 4> VehicleArt::WheelHubs() {
    return {Vector3{-0.82f, kWheelRadius, 1.3f}, Vector3{0.82f, kWheelRadius, 1.3f},
            Vector3{-0.82f, kWheelRadius, -1.3f}, Vector3{0.82f, kWheelRadius, -1.3f}};
}

std::shared_ptr<Mesh> VehicleArt::CarWheel() {
    MeshBuilder b("CarWheel");
    Wheel(b, kWheelRadius);
    return b.Finish();
}

std::shared_ptr<Mesh> VehicleArt::CarBody() {
    MeshBuilder b("CarBody");
    Body(b);
    return b.Finish();
}

std::shared_ptr<Mesh> VehicleArt::Car() {
    MeshBuilder b("Car");
    Body(b);
    for (const Vector3& hub : WheelHubs()) {
        b.Push(hub);
        Wheel(b, kWheelRadius);
        b.Pop();
    }
    return b.Finish();
}

std::shared_ptr<Mesh> VehicleArt::JetSki() {
    // Yellow, as the jungle's accents ask: a pointed hull, a hood over the engine, a long seat,
    // handlebars with grips, footwells each side, the jet nozzle at the stern.
    const Color hull{0.92f, 0.74f, 0.14f}, deck{0.2f, 0.2f, 0.22f}, seat{0.12f, 0.12f, 0.14f}, metal{0.3f, 0.3f, 0.32f},
        trim{0.95f, 0.95f, 0.92f};
    MeshBuilder b("JetSki");
    b.Ellipsoid({0, 0.3f, -0.1f}, {0.5f, 0.28f, 1.25f}, hull, 4, 8);
    b.Limb({0, 0.3f, 0.8f}, {0, 0.36f, 1.55f}, 0.3f, 0.02f, hull, 8);   // the bow
    b.Box({0, 0.4f, -0.3f}, {0.47f, 0.05f, 0.7f}, deck);                // footwells
    b.Ellipsoid({0, 0.52f, 0.55f}, {0.34f, 0.16f, 0.42f}, hull, 3, 8);  // hood
    b.Box({0, 0.36f, 0.35f}, {0.49f, 0.02f, 0.35f}, trim);
    b.Box({0, 0.62f, -0.45f}, {0.18f, 0.09f, 0.62f}, seat);
    b.Limb({0, 0.6f, 0.42f}, {0, 0.9f, 0.34f}, 0.05f, 0.04f, metal, 5);
    b.Limb({-0.34f, 0.92f, 0.33f}, {0.34f, 0.92f, 0.33f}, 0.022f, 0.022f, metal, 5);
    for (float x : {-0.36f, 0.36f})
        b.Limb({x * 0.85f, 0.92f, 0.33f}, {x * 1.15f, 0.92f, 0.33f}, 0.032f, 0.032f, seat, 6);
    b.Limb({0, 0.22f, -1.3f}, {0, 0.22f, -1.45f}, 0.1f, 0.08f, metal, 6);  // nozzle
    return b.Finish();
}

std::shared_ptr<Mesh> VehicleArt::Boat() {
    const Color hull{0.72f, 0.2f, 0.15f}, rim{0.95f, 0.95f, 0.9f}, wood{0.55f, 0.38f, 0.2f}, floor{0.42f, 0.3f, 0.18f},
        motor{0.15f, 0.15f, 0.17f}, cowl{0.85f, 0.85f, 0.82f};
    MeshBuilder b("Boat");
    // An open hull: a floor, two sides and a transom, so the seats and whoever sits there show.
    b.Box({0, 0.05f, -0.2f}, {0.85f, 0.05f, 1.9f}, hull);
    b.Box({0, 0.12f, -0.2f}, {0.76f, 0.02f, 1.84f}, floor);
    for (float x : {-0.8f, 0.8f}) {
        b.Box({x, 0.33f, -0.2f}, {0.05f, 0.28f, 1.9f}, hull);
        b.Box({x * 1.02f, 0.42f, -0.2f}, {0.02f, 0.04f, 1.88f}, rim);  // the waterline stripe
    }
    b.Box({0, 0.33f, -2.05f}, {0.85f, 0.28f, 0.05f}, hull);
    // The bow: a box turned 45 degrees about Y, closing the front, with a keel running up its stem.
    b.Box({0, 0.3f, 1.65f}, {0.6f, 0.3f, 0.6f}, hull, RotY(45));
    b.Box({0, 0.62f, 1.65f}, {0.62f, 0.03f, 0.62f}, rim, RotY(45));
    for (float x : {-0.82f, 0.82f}) b.Box({x, 0.63f, -0.2f}, {0.06f, 0.03f, 1.92f}, rim);
    b.Box({0, 0.63f, -2.07f}, {0.88f, 0.03f, 0.06f}, rim);
    for (float z : {-1.3f, 0.2f, 1.1f}) b.Box({0, 0.42f, z}, {0.76f, 0.04f, 0.15f}, wood);
    // The outboard: cowl, leg and propeller.
    b.Ellipsoid({0, 0.85f, -2.25f}, {0.17f, 0.2f, 0.24f}, cowl, 3, 8);
    b.Box({0, 0.62f, -2.22f}, {0.12f, 0.08f, 0.14f}, motor);
    b.Limb({0, 0.55f, -2.3f}, {0, -0.1f, -2.3f}, 0.05f, 0.04f, motor, 5);
    b.Limb({0, -0.08f, -2.3f}, {0, -0.08f, -2.45f}, 0.05f, 0.02f, motor, 5);
    b.Box({0, -0.08f, -2.42f}, {0.16f, 0.03f, 0.01f}, motor, Quaternion::AngleAxis(30, Vector3::forward()));
    b.Limb({-0.1f, 0.9f, -2.1f}, {-0.1f, 0.8f, -1.6f}, 0.02f, 0.02f, motor, 4);  // tiller
    return b.Finish();
}

}  // namespace rw
