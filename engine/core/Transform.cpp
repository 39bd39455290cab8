/*
 * Keeps the local pose as the source of truth and works out the world pose only when it is read.
 * Local setters store a value and mark the subtree stale; world readers call refresh, which
 * recomputes from the topmost stale ancestor down. World setters convert their value into the
 * parent's space and then use the local setters. Parent and children come from the owning
 * GameObject.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace rw {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

Transform* Transform::GetChild(int index) const {
    auto& ch = owner_->children();
    if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
    return &ch[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = slash == std::string_view::npos ? path : path.substr(0, slash);
    for (auto& ch : owner_->children()) {
        // The search goes on past a match whose subtree lacks the rest of the path: for "a/b" with
        // two children named "a", the second is tried if the first has no "b". Objects queued for
        // destruction are passed over.
        if (ch->name() != first || ch->isDestroyQueued()) continue;
        if (slash == std::string_view::npos) return &ch->transform();
        if (Transform* t = ch->transform().Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    changed();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalizing here keeps rounding errors from building up over repeated Rotate calls.
    localRotation_ = q.normalized();
    changed();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    changed();
}

void Transform::SetLocalEulerAngles(Vector3 e) {
    localRotation_ = Quaternion::Euler(e);
    changed();
}

void Transform::changed() {
    // Stopping is right only while a stale transform has no fresh descendant. refresh keeps that
    // true by updating the parent before clearing its own flag.
    if (stale_) return;
    stale_ = true;
    for (auto& ch : owner_->children()) ch->transform().changed();
}

void Transform::refresh() const {
    if (!stale_) return;
    if (Transform* p = parent()) {
        p->refresh();
        // The local offset is scaled, then rotated, then moved: under an unrotated parent at x =
        // 10 with scale 2, local x = 1 lands at 12.
        worldPosition_ = p->worldPosition_ + p->worldRotation_ * Vector3::Scale(p->worldScale_, localPosition_);
        worldRotation_ = (p->worldRotation_ * localRotation_).normalized();
        worldScale_ = Vector3::Scale(p->worldScale_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    stale_ = false;
    // Counts recomputations, not setter calls: three setters followed by one read raise it by one.
    ++poseVersion_;
}

Vector3 Transform::position() const {
    refresh();
    return worldPosition_;
}

void Transform::SetPosition(Vector3 pos) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(pos) : pos);
}

Quaternion Transform::rotation() const {
    refresh();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(p ? p->rotation().Inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
    refresh();
    return worldScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 s = lossyScale();
    Vector3 v = rotation().Inverse() * (world - position());
    // An axis scaled to zero cannot be undone, so it gives 0 instead of an infinity or NaN.
    // Otherwise this reverses TransformPoint: world x = 12 under a parent at 10 with scale 2 gives
    // 1.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void Transform::Translate(Vector3 delta, Space space) {
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vector3 e, Space space) {
    Quaternion q = Quaternion::Euler(e);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    // A target within a millionth of a metre gives no usable direction, so the rotation is kept.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

}  // namespace rw
