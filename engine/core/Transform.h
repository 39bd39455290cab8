#pragma once
// Position, rotation and scale of a GameObject, local to its parent. Every GameObject has exactly one;
// the hierarchy itself lives on GameObject (parent / children). Metres and degrees.
#include <string_view>

#include "engine/core/Math.h"

namespace rw {

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // Child by name, or a '/'-separated path of names below this transform; null if absent.
    Transform* Find(const std::string_view path) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e);

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }
    Vector3 lossyScale() const;
    // Changes whenever the world pose or scale may have changed: equal readings mean the pose read
    // in between is still the same.
    uint64_t poseVersion() const {
        refresh();
        return poseVersion_;
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    // Turns forward toward `target` with the given up direction (world).
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

    // Hierarchy changes go through GameObject::SetParent; this forwards.
    void SetParent(Transform* parent, bool worldPositionStays = true);

private:
    friend class GameObject;

    // Marks this transform and everything below it for recomputation; GameObject calls it when the
    // parent changes.
    void changed();
    void refresh() const;

    GameObject* owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    // World pose cached: walking the parent chain on every read cost more than the rest of a
    // headless frame. Stale implies every descendant is stale too, so marking stops early.
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_;
    mutable bool stale_ = true;
    mutable uint64_t poseVersion_ = 0;
};

}  // namespace rw
