#pragma once
// Behaviour attached to an animator state: told when its Animator enters and leaves that state. The
// controller holds a prototype; every Animator works on its own copy, made with Clone.
// Calls come from the Animation phase of the frame, on the main thread.
#include <memory>

namespace rw {

class Animator;
struct AnimatorStateInfo;

class StateHook {
public:
    virtual ~StateHook() = default;
    virtual std::unique_ptr<StateHook> Clone() const = 0;
    // `state` is the state entered (or left); `layerIndex` is always 0.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
};

// Put in the body of every concrete hook class.
#define RW_STATE_HOOK(T)                                                                               \
public:                                                                                                \
    std::unique_ptr<::rw::StateHook> Clone() const override { return std::make_unique<T>(*this); }    \
                                                                                                       \
private:

}  // namespace rw
