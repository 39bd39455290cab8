#include "engine/anim/AnimationPass.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace rw {
namespace {

std::vector<Animator*>& animators() {
    static std::vector<Animator*> v;
    return v;
}
std::vector<Animation*>& animations() {
    static std::vector<Animation*> v;
    return v;
}

template <class T>
void add(std::vector<T*>& v, T* a) {
    if (std::find(v.begin(), v.end(), a) == v.end()) v.push_back(a);
}
template <class T>
void remove(std::vector<T*>& v, T* a) {
    v.erase(std::remove(v.begin(), v.end(), a), v.end());
}

// Hooks and IK handlers may switch objects on and off mid-pass, which edits the lists; step a
// snapshot and skip whoever has been switched off since (leaving is the same as being switched off).
template <class T>
void stepSnapshot(const std::vector<T*>& live, float dt) {
    std::vector<Handle<T>> snapshot(live.begin(), live.end());
    for (auto& h : snapshot) {
        T* a = h.get();
        if (a && a->isActiveAndEnabled()) a->Step(dt);
    }
}

}  // namespace

void AnimationPass::ensureHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Runtime::AddHook(FramePhase::Animation, &AnimationPass::Run);
}

void AnimationPass::Join(Animator* a) { ensureHook(); add(animators(), a); }
void AnimationPass::Leave(Animator* a) { remove(animators(), a); }
void AnimationPass::Join(Animation* a) { ensureHook(); add(animations(), a); }
void AnimationPass::Leave(Animation* a) { remove(animations(), a); }

void AnimationPass::Run() {
    const float dt = Time::deltaTime();
    stepSnapshot(animators(), dt);
    stepSnapshot(animations(), dt);
}

}  // namespace rw
