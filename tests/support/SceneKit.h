#pragma once
// Pieces of the gameplay scene built by hand, shared by the scene tests and the benchmarks: the HUD
// canvases the level controller switches, the level's sounds, the quarry bird, and the small
// readers the tests check them with. Frames are the fixed 1/60 s.
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {
class GameManager;
class Text;
class UI_MangerGamePlay;
}  // namespace rw

namespace rw::test {

// A silent clip; the headless mixer renders nothing, so only its length matters.
AudioClipPtr SilentClip(const std::string& name, float seconds);

GameObject* Obj(const std::string& name, GameObject* parent = nullptr, bool active = true);
Text* Label(const std::string& name, GameObject* parent);

// Runs the frames of `s` seconds.
void Seconds(float s);

bool Active(const Handle<GameObject>& g);  // switched on itself (its parents aside)

// Log lines holding `text`.
int LogCount(const std::string& text);
// Lines of the progression-analytics store that name `event`.
int EventCount(const std::string& event);
// Clips started since the mixer's play log was last cleared, by clip name.
int Played(const std::string& clip);

// The HUD object with every canvas, panel, label and control the level controller and the HUD
// switch or fill, as the gameplay scene lays them out (the in-play canvases on, the rest off). Its
// clips last `clipSeconds`. Call inside a DeferActivation, as a scene builder does.
UI_MangerGamePlay* BuildHud(float clipSeconds);

// The level controller's audio sources (children of its object) and clips, `clipSeconds` long.
void AddLevelSounds(GameManager& gm, float clipSeconds);

// A quarry bird template as the level builder spawns it: body on the quarry layer, health, voice,
// and a model child carrying the fall clips.
GameObject* BirdTemplate(const std::string& name);

// A folder under the temporary one for this process and `name` alone (remove it when done).
std::filesystem::path ScratchFolder(const std::string& prefix, std::string name);

}  // namespace rw::test
