/*
 * Builds small gameplay scenes in code for tests and counts what happened in them afterwards.
 * BuildHud and AddLevelSounds make their objects through the same few helpers, so the tests get
 * named children, silent clips and audio sources that do not start by themselves. Frames are then
 * run with Seconds, and the counting functions read the log, the stored analytics events and the
 * mixer's play log. Those counts cover everything recorded so far, since nothing here clears any
 * of it.
 */
#include "SceneKit.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/field/DuckHealthDamge.h"
#include "game/field/FieldHooks.h"
#include "game/frontend/Loading.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/util/SingleCharacotrDisplay.h"
#include "kits/analytics/ProgressionAnalytics.h"

namespace rw::test {

// One channel of zeros at 8000 samples a second, so 0.5 s gives 4000 samples. The length must not
// be negative, because a negative product has no defined conversion to size_t.
AudioClipPtr SilentClip(const std::string& name, float seconds) {
    return AudioClip::Create(name, 1, 8000, std::vector<float>(static_cast<size_t>(8000 * seconds), 0.0f));
}

// The active flag is set before the caller adds components, so those added to a hidden object join
// it when it is already inactive.
GameObject* Obj(const std::string& name, GameObject* parent, bool active) {
    GameObject* g = GameObject::Create(name, parent);
    g->SetActive(active);
    return g;
}

void Seconds(float s) { Runtime::Frames(static_cast<int>(s * 60.0f + 0.5f)); }

bool Active(const Handle<GameObject>& g) { return g && g->activeSelf(); }

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
int LogCount(const std::string& text) {
    int n = 0;
    for (const std::string& l : Log::Peek()) n += l.find(text) != std::string::npos;
    return n;
}

// The quotes around the name stop "Start" from also counting "Started". A store that cannot be
// opened yields no lines, so the result is 0.
int EventCount(const std::string& event) {
    std::ifstream in(analytics::ProgressionAnalytics::StorePath());
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find("\"" + event + "\"") != std::string::npos;
    return n;
}

// The whole clip name must match, unlike the substring search in LogCount: "praise" does not count
// "praise0".
int Played(const std::string& clip) {
    int n = 0;
    for (const AudioPlay& p : AudioMixer::Current().playLog()) n += p.clip == clip;
    return n;
}

Text* Label(const std::string& name, GameObject* parent) { return Obj(name, parent)->AddComponent<Text>(); }

// Everything hangs under one HUD object, and each parent must be made before its children, which
// take it from the field just filled. Panels created with false start hidden, so a test can see
// the game code show them. The clip length applies to the scope sound alone.
UI_MangerGamePlay* BuildHud(float clipSeconds) {
    GameObject* hudObject = Obj("HUD");
    auto* hud = hudObject->AddComponent<UI_MangerGamePlay>();
    hudObject->AddComponent<AudioSource>()->playOnAwake = false;
    hud->playerCanvas = Obj("playerCanvas", hudObject);
    hud->deerHunting_PlayerCanvas = Obj("deerHunting_PlayerCanvas", hudObject, false);
    hud->RccCanvas = Obj("RccCanvas", hudObject, false);
    hud->jetSkiCanvas = Obj("jetSkiCanvas", hudObject, false);
    hud->GeneralCanvas = Obj("GeneralCanvas", hudObject, false);
    hud->CutSceneCanvas = Obj("CutSceneCanvas", hudObject, false);
    hud->PausePanel = Obj("PausePanel", hudObject, false);
    hud->CompletePanel = Obj("CompletePanel", hudObject, false);
    hud->FailedPanel = Obj("FailedPanel", hudObject, false);
    hud->PlayerJoystick = Obj("PlayerJoystick", hud->playerCanvas.get());
    hud->PlayerJoystick_Deer = Obj("PlayerJoystick_Deer", hud->deerHunting_PlayerCanvas.get(), false);
    hud->SprintBtn = Obj("SprintBtn", hud->playerCanvas.get());
    hud->BeepButton = Obj("BeepButton", hud->playerCanvas.get());
    // No HUD field keeps this object; it is reached through its parent button.
    Obj("BeepHint", hud->BeepButton.get(), false);
    hud->WeaponChangePanel = Obj("WeaponChangePanel", hudObject, false);
    for (int i = 0; i < 4; ++i)
        hud->weaponsImages.push_back(Obj("Weapon" + std::to_string(i), hud->WeaponChangePanel.get(), false));
    GameObject* complete = hud->CompletePanel.get();
    hud->LevelReward = Label("LevelReward", complete);
    hud->AccuracyReward = Label("AccuracyReward", complete);
    hud->ApreciationReward = Label("ApreciationReward", complete);
    hud->TotalReward = Label("TotalReward", complete);
    GameObject* general = hud->GeneralCanvas.get();
    hud->LevelNo = Label("LevelNo", general);
    GameObject* scoreBox = Obj("ScoreBox", general);
    hud->Score = Label("Score", scoreBox);
    hud->MusicSldider = Obj("MusicSldider", hud->PausePanel.get())->AddComponent<Slider>();
    // The listener holds the HUD as a raw pointer, so the slider must not fire once the HUD is
    // gone. The new value is dropped because the handler takes no argument.
    hud->MusicSldider->onValueChanged.AddListener([hud](float) { hud->OnMusicSliderValueChange(); });
    hud->SoundSlider = Obj("SoundSlider", hud->PausePanel.get())->AddComponent<Slider>();
    hud->SoundSlider->onValueChanged.AddListener([hud](float) { hud->OnSoundSliderValueChange(); });
    for (int i = 0; i < 3; ++i) hud->Badges.push_back(Obj("Badge" + std::to_string(i), general, false));
    hud->FluitBtnHelp = Obj("FluitBtnHelp", hudObject, false);
    hud->ObjectiveBar = Obj("ObjectiveBar", hudObject, false);
    GameObject* objective = Obj("ObjectiveText", hud->ObjectiveBar.get());
    // The typing component and the label it writes to share one object, and the link between them
    // has to be set by hand.
    hud->ObjectiveText = objective->AddComponent<SingleCharacotrDisplay>();
    hud->ObjectiveText->textComponent = objective->AddComponent<Text>();
    for (int i = 0; i < 2; ++i) hud->HelpingText.push_back(Obj("HelpingText" + std::to_string(i), hudObject, false));
    for (int i = 0; i < 3; ++i) hud->Stars.push_back(Obj("Star" + std::to_string(i), complete, false));
    hud->loading = Obj("loading", hudObject, false);
    hud->loading->AddComponent<Loading>()->LoadingText = Label("LoadingText", hud->loading.get());
    hud->sniperScope_deer = Obj("sniperScope_deer", hudObject, false);
    hud->SniperScope_Duck = Obj("SniperScope_Duck", hudObject, false);
    hud->SniperNotification = Obj("SniperNotification", hudObject, false);
    hud->ScopeSound = SilentClip("scope", clipSeconds);
    hud->DeerStartingImage = Obj("DeerStartingImage", hudObject, false);
    hud->NoVideoAvailable = Obj("NoVideoAvailable", hudObject, false);
    return hud;
}

// Gives each source its own child of the manager's object. A second call would add another set of
// children and point the fields at those.
void AddLevelSounds(GameManager& gm, float clipSeconds) {
    auto source = [&](const char* name) {
        AudioSource* s = Obj(name, gm.gameObject())->AddComponent<AudioSource>();
        s->playOnAwake = false;
        return s;
    };
    auto clip = [&](const std::string& name) { return SilentClip(name, clipSeconds); };
    gm.BgMusicAudioSource = source("BgMusic");
    gm.MainAudioSource = source("MainAudio");
    gm.CallingSource = source("Calling");
    gm.CallingSource->clip = clip("caller");  // the scene's own caller clip; Birds Hunting brings its own
    gm.BgJungle = clip("jungle");
    gm.BgLake = clip("lake");
    gm.BgCar = clip("car");
    gm.BgJetski = clip("jetski");
    gm.LevelCompleteAudio = clip("complete");
    gm.LevelFailedaudio = clip("failed");
    // Each clip has its own name, so Played can tell which one was picked. The miss list has a
    // single entry, which leaves miss0 as the only possible pick.
    gm.ShotSounds = {clip("praise0"), clip("praise1")};
    gm.MissShotSound = {clip("miss0")};
    gm.CallingBirdSound = {clip("call0"), clip("call1")};
}

GameObject* BirdTemplate(const std::string& name) {
    GameObject* b = GameObject::CreateTemplate(name);
    b->SetLayer(FieldHooks::kQuarryLayer);
    b->AddComponent<SphereCollider>()->SetRadius(0.35f);
    b->AddComponent<DuckHealthDamge>();
    b->AddComponent<AudioSource>()->playOnAwake = false;
    auto* clips = GameObject::Create("Model", b)->AddComponent<Animation>();
    // The fall repeats until something else takes over, while the landing clip runs through once.
    clips->clips = {{"falling", 1, WrapMode::Loop}, {"FallingToHitTheFloor", 1, WrapMode::Once}};
    return b;
}

// Only composes the path; the folder is not created here. The process id keeps test runs going
// side by side apart: prefix "fit", process 4321 and name "Lay/0" end in "fit-4321-Lay-0". A slash
// left in the name would make a nested folder.
std::filesystem::path ScratchFolder(const std::string& prefix, std::string name) {
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests are named "Name/0"
    return std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(getpid()) + "-" + name);
}

}  // namespace rw::test
