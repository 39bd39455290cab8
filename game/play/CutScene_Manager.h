#pragma once
// The cut-scene parts the gameplay scene shares between its cut-scenes: the black overlay and the
// conversation box that the cut-scene steps use, and the figures, canvas, camera and animators the
// scene's authors wire cut-scenes to. One per scene, reached through `Instance` (set when its object
// is first active, cleared when it goes). Holds references only; owns nothing.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/util/SingleCharacotrDisplay.h"

namespace rw {

class CutScene_Manager : public Component {
    RW_COMPONENT(CutScene_Manager)
public:
    static inline Handle<CutScene_Manager> Instance;

    Handle<GameObject> PlayerCharacter, FatherCharacter, Dog;
    Handle<GameObject> CutScene_Canvas;
    Handle<GameObject> BlackScreen;  // full-screen black overlay
    Handle<SingleCharacotrDisplay> CoversationText;  // the conversation box: line and speaker icon
    Handle<GameObject> CutSceneCamera;
    Handle<Animator> PlayerAnimator, FatherAnimator, DogAnimator;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rw
