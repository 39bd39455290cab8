/*
 * Small value types for vectors, rotations and colours, mostly inline, with the longer quaternion
 * routines and SmoothDamp defined out of line. Rotations are built in layers: AngleAxis makes a
 * quaternion from an axis and an angle, Euler multiplies three of those, and operator* applies the
 * result to a vector. Inverse and the rotation of a vector expect unit quaternions. Normalizing
 * something close to zero gives a zero vector or the identity instead of dividing by it. No state
 * is kept between calls; the velocity SmoothDamp needs lives with the caller.
 */
#pragma once
// Vectors, quaternions and scalar helpers. Conventions: metres, degrees at the API (radians only
// inside), Y up, left-handed (forward = +Z, right = +X). Euler angles apply Z, then X, then Y.
#include <algorithm>
#include <cmath>

namespace rw {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const { float m = magnitude(); return m > 1e-6f ? *this / m : Vector2{}; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Exact comparison of each component, so results of arithmetic that differ only by rounding
    // are unequal; Mathf::Approximately is the tolerant test for scalars.
    constexpr bool operator==(const Vector3&) const = default;
    // The index is not checked: 0 is x, 1 is y, and any other value gives z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Lengths of 1e-6 or less give the zero vector, which LookRotation tests for to detect a
    // missing direction.
    Vector3 normalized() const { float m = magnitude(); return m > 1e-6f ? *this / m : Vector3{}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Argument order sets the sign: Cross(right, up) is forward, (0, 0, 1), and swapping the two
    // gives back.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Lands exactly on the target once it is within reach, so repeated calls settle without
    // jitter. From the origin toward (3, 0, 4) with maxDelta 1, the distance is 5 and the result
    // is (0.6, 0, 0.8). A negative maxDelta moves away from the target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        if (m <= maxDelta || m < 1e-7f) return target;
        return current + d / m * maxDelta;
    }
    // Angle between two directions, degrees [0, 180].
    static float Angle(Vector3 a, Vector3 b) {
        float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (d < 1e-12f) return 0;
        // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns
        // NaN; the clamp prevents that.
        return std::acos(std::clamp(Dot(a, b) / d, -1.0f, 1.0f)) * kRad2Deg;
    }
    // Dividing by the squared length lets n have any length. For v = (1, 2, 3) and n = (0, 2, 0),
    // the dot product and s are both 4, leaving (1, 0, 3). A near-zero n returns v unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 n) {
        float s = n.sqrMagnitude();
        return s < 1e-12f ? v : v - n * (Dot(v, n) / s);
    }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Quaternion {
    // The default w of 1 makes a default-constructed quaternion the identity, which identity()
    // relies on.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {}; }
    constexpr bool operator==(const Quaternion&) const = default;

    // The right-hand rotation is applied first: (a * b) * v equals a * (b * v) for unit
    // quaternions. Swapping the factors changes the result in general.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    // Gives the same result as q * v * Inverse(q) with fewer multiplications, but only for a unit
    // quaternion. For 90 degrees about up, applied to forward, t is (1.414, 0, 0) and the sum is
    // (1, 0, 0), so positive yaw turns forward toward right.
    Vector3 operator*(Vector3 v) const {
        Vector3 q{x, y, z};
        Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }  // unit quaternions only
    Quaternion normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 1e-9f ? Quaternion{x / m, y / m, z / m, w / m} : identity();
    }

    // The axis may have any length except near zero, where it normalizes to zero and only cos(h)
    // remains, which is generally not a unit quaternion.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 a = axis.normalized();
        float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Degrees; rotation about Z, then X, then Y.
    static Quaternion Euler(float ex, float ey, float ez) {
        // The product applies its rightmost factor first, which gives the Z, X, Y order.
        // eulerAngles is derived from this same order, so the two must change together.
        return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // Degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static float Angle(Quaternion a, Quaternion b);  // degrees
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
};

// Defaults to opaque white, and a colour built from three values is opaque too. Components are
// stored as given, without clamping to 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

// Scalar helpers with the semantics game code expects (clamped lerps, degree angles).
namespace Mathf {
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works when a is greater than b: InverseLerp(10, 0, 2.5) is -7.5 / -10, or 0.75. Equal ends
// give 0 instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float MoveTowards(float c, float t, float d) { return std::fabs(t - c) <= d ? t : c + (t > c ? d : -d); }
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
// Shortest signed difference target - current, degrees in (-180, 180].
inline float DeltaAngle(float current, float target) {
    // fmod keeps the sign of the difference and leaves it within 360 either way, so one correction
    // is enough. From 350 to 10 the difference is -340, which becomes 20; exactly -180 becomes
    // 180.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
// Using floor makes negative input wrap upward, so Repeat(-30, 360) is 330 where fmod would give
// -30. The clamp catches rounding at the ends, and length must be positive.
inline float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Rises and falls over a period of twice the length: PingPong(7, 5) is 5 - |7 - 5|, or 3.
inline float PingPong(float t, float length) { t = Repeat(t, length * 2); return length - std::fabs(t - length); }
inline float SmoothStep(float from, float to, float t) { t = Clamp01(t); t = t * t * (3 - 2 * t); return from + (to - from) * t; }
// The tolerance is a fixed 1e-6 for values up to 1 in size and grows in proportion above that.
inline bool Approximately(float a, float b) { return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f); }
// Critically damped spring toward target; velocity is kept by the caller. Seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
}  // namespace Mathf

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = 1e30f);

}  // namespace rw
