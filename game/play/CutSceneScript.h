#pragma once
// One cut-scene: a scene object switched on to play, whose TimelinePlayer (on the same object) calls
// the steps below at authored moments. Lines are typed into the shared conversation box with the
// speaker's icon and voice clip. The end chains to `NextCutScene`, or completes the level
// (`LevelComplete`), or starts it; in every case the cut-scene's parent object is switched off,
// which ends its track and any pending skip.
//
// While its object is on it is the level controller's `CurrentCutSceneScript` and the HUD's
// cut-scene canvas is on. Steps by name, as a track calls them: "ShowPlayerText", "ShowFatherText",
// "ExcitedPlayerText", "BlackScreen", "DuckInstantiate", "CutScene_end". Track figure triggers go to
// the named figure's Animator. Main thread; waits in game seconds.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class CutScene_Manager;
class CutSceneVoice;

class CutSceneScript : public Component {
    RW_COMPONENT(CutSceneScript)
public:
    static constexpr float kSkipSeconds = 1;   // black screen before a skipped cut-scene ends
    static constexpr int kDucksReleased = 20;  // birds DuckInstantiate adds to the level's flock

    Handle<CutScene_Manager> Manager;  // null: CutScene_Manager::Instance
    Handle<Animator> PlayerAnimator, FatherAnimator, DogAnimator;
    std::vector<std::string> PlayerText;  // in speaking order
    std::vector<std::string> FatherText;
    std::vector<AudioClipPtr> fatherTextClip;  // per father line; missing or null: no voice
    std::vector<AudioClipPtr> PlayerTextClip;
    int playerTextCounter = 0;  // next line to speak
    int FatherTextCounter = 0;
    Handle<GameObject> NextCutScene;  // optional: started when this one ends
    bool LevelComplete = false;       // ending completes the level
    bool Skip = false;                // a skip has been requested

    // Steps.
    void ShowPlayerText();
    void ShowFatherText();
    void ExcitedPlayerText();
    void BlackScreen();
    void DuckInstantiate();
    void CutScene_end();
    // The skip button: black screen now, the end kSkipSeconds later; later presses do nothing.
    void skip();

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    CutScene_Manager* manager() const;
    CutSceneVoice* voice() const;  // on the manager's object; null: no voices
    void say(bool byPlayer);
    Routine endAfter(float seconds);
};

}  // namespace rw
