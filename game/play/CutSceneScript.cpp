#include "game/play/CutSceneScript.h"

#include "engine/core/Log.h"
#include "engine/core/Wiring.h"
#include "game/play/CutSceneVoice.h"
#include "game/play/CutScene_Manager.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "kits/flock/FlockController.h"
#include "kits/timeline/TimelinePlayer.h"

namespace rw {

namespace {

void trigger(const Handle<Animator>& animator, std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace

void CutSceneScript::Awake() {
    TimelinePlayer* track = gameObject()->GetComponent<TimelinePlayer>();
    // Without its track no step runs, and the cut-scene never gives the player back.
    if (!Wiring::Require(*this, track != nullptr, "a TimelinePlayer beside it to play its track")) return;
    track->BindStep("ShowPlayerText", [this] { ShowPlayerText(); });
    track->BindStep("ShowFatherText", [this] { ShowFatherText(); });
    track->BindStep("ExcitedPlayerText", [this] { ExcitedPlayerText(); });
    track->BindStep("BlackScreen", [this] { BlackScreen(); });
    track->BindStep("DuckInstantiate", [this] { DuckInstantiate(); });
    track->BindStep("CutScene_end", [this] { CutScene_end(); });
    track->SetFigureTriggerHook([](GameObject& figure, const std::string& name) {
        if (auto* animator = figure.GetComponent<Animator>()) animator->SetTrigger(name);
        else
            Log::Warning("cut-scene figure " + figure.path() + " has no animator for trigger \"" + name + "\"");
    });
}

void CutSceneScript::OnEnable() {
    if (GameManager* gm = GameManager::Instance.get()) gm->CurrentCutSceneScript = this;
    if (UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get()) SetActive(ui->CutSceneCanvas, true);
    // The level's dog, still out fetching, plays itself: no second dog beside it.
    if (GameManager* gm = GameManager::Instance.get(); gm && DogAnimator) {
        const bool dogOut = gm->Dog && gm->Dog->activeInHierarchy();
        DogAnimator->gameObject()->SetActive(!dogOut);
    }
}

CutScene_Manager* CutSceneScript::manager() const { return Manager ? Manager.get() : CutScene_Manager::Instance.get(); }

CutSceneVoice* CutSceneScript::voice() const {
    CutScene_Manager* m = manager();
    return m ? m->gameObject()->GetComponent<CutSceneVoice>() : nullptr;
}

void CutSceneScript::say(bool byPlayer) {
    const std::vector<std::string>& lines = byPlayer ? PlayerText : FatherText;
    const std::vector<AudioClipPtr>& clips = byPlayer ? PlayerTextClip : fatherTextClip;
    int& counter = byPlayer ? playerTextCounter : FatherTextCounter;
    // A track with more lines than its text is authoring gone wrong; say so rather than read past the end.
    if (counter < 0 || static_cast<size_t>(counter) >= lines.size()) {
        Log::Warning("cut-scene " + gameObject()->path() + ": no " + (byPlayer ? "player" : "father") + " line " +
                     std::to_string(counter) + " (it has " + std::to_string(lines.size()) + ")");
        return;
    }
    const size_t i = static_cast<size_t>(counter);
    AudioClipPtr clip = i < clips.size() ? clips[i] : nullptr;
    if (CutScene_Manager* m = manager(); m && m->CoversationText)
        m->CoversationText->StartText(lines[i], clip, byPlayer);
    // An authored clip plays with the line; without one the synthesised voice speaks it.
    if (CutSceneVoice* v = voice(); v && !clip) v->Speak(byPlayer, lines[i]);
    counter += 1;
}

void CutSceneScript::ShowPlayerText() {
    trigger(PlayerAnimator, "Talk");
    trigger(FatherAnimator, "Listen");
    say(true);
}

void CutSceneScript::ShowFatherText() {
    trigger(PlayerAnimator, "Listen");
    trigger(FatherAnimator, "Talk");
    say(false);
}

void CutSceneScript::ExcitedPlayerText() {
    trigger(PlayerAnimator, "ExcitedJump");
    trigger(FatherAnimator, "Listen");
    ShowPlayerText();
}

void CutSceneScript::BlackScreen() {
    Log::Trace("On");
    if (CutScene_Manager* m = manager()) SetActive(m->BlackScreen, true);
}

void CutSceneScript::DuckInstantiate() {
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->DuckFlockController) gm->DuckFlockController->AddChild(kDucksReleased);
}

void CutSceneScript::CutScene_end() {
    Handle<GameObject> self(gameObject());
    if (CutScene_Manager* m = manager(); m && m->CoversationText) m->CoversationText->gameObject()->SetActive(false);
    GameManager* gm = GameManager::Instance.get();
    UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get();
    if (NextCutScene) {
        NextCutScene->SetActive(true);
    } else if (LevelComplete) {
        if (gm) gm->CutSceneLevelComplete();
        if (ui) SetActive(ui->CutSceneCanvas, false);
    } else {
        if (ui) SetActive(ui->CutSceneCanvas, false);
        if (gm) gm->LevelInitialize();
    }
    if (!self) return;
    // Switching the holder off is what ends the track and a pending skip, so without a parent the
    // cut-scene's own object goes: otherwise a skip could end it a second time.
    GameObject* holder = self->parent() ? self->parent() : self.get();
    holder->SetActive(false);
}

void CutSceneScript::skip() {
    // A cut-scene that has ended would leave the black screen up with no end to follow it.
    if (Skip || !gameObject()->activeInHierarchy()) return;
    BlackScreen();
    if (CutSceneVoice* v = voice()) v->Stop();
    StartRoutine(endAfter(kSkipSeconds));
    Skip = true;
}

// A routine, not a scheduled call: it dies with the cut-scene's object, so when the track reaches
// its own end first the skip does not end the cut-scene again.
Routine CutSceneScript::endAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    CutScene_end();
}

void CutSceneScript::RemapReferences(const CloneMap& map) {
    Manager = map.Remap(Manager);
    PlayerAnimator = map.Remap(PlayerAnimator);
    FatherAnimator = map.Remap(FatherAnimator);
    DogAnimator = map.Remap(DogAnimator);
    NextCutScene = map.Remap(NextCutScene);
}

}  // namespace rw
