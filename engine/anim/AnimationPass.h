#pragma once
// Internal to engine/anim: the one Animation-phase hook that steps every enabled Animator, then every
// playing legacy Animation. Components join while enabled.
#include <vector>

namespace rw {

class Animator;
class Animation;

class AnimationPass {
public:
    static void Join(Animator* a);
    static void Leave(Animator* a);
    static void Join(Animation* a);
    static void Leave(Animation* a);
    static void Run();

private:
    static void ensureHook();
};

}  // namespace rw
