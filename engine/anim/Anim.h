#pragma once
// engine/anim, the public face.
//   Animator            a state machine per figure: states with tags, triggers, state hooks, hand IK
//   AnimatorController  the state machine as data, built by content and shared
//   StateHook           behaviour told when a state is entered and left
//   AnimatorIKHandler   a component that places hand goals on every IK pass
//   Animation           legacy clips played by name
// Units: seconds of game time (Time::deltaTime, so slow motion slows figures down and a pause holds
// them); positions in metres, world space. Everything steps in the frame's Animation phase.
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorIKHandler.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateHook.h"
