// The hunting journal and the trophy lodge opened from the real menu with 10,000 hunts in the
// player's settings file (the journal keeps the last 500 with their shots): each iteration opens the
// screen, runs the frame that shows it and closes it again. Target: under 100 ms an opening.
#include <benchmark/benchmark.h>

#include "content/boot/GameBoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "game/frontend/HuntJournalScreen.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/TrophyLodge.h"
#include "game/progress/GameMode.h"
#include "game/progress/HuntJournal.h"
#include "tests/support/boot/ScratchBoot.h"

namespace rw {
namespace {

using test::ScratchBoot;

constexpr int kHunts = 10'000;

ScratchBoot& Run() {
    static ScratchBoot run("rw-bench-lodge");
    return run;
}

// Ten thousand hunts of every mode, eight shots each, some kills at growing distances.
void FillJournal() {
    PrefsStore& store = Prefs::Store();
    const char* species[] = {"Bottle", "Duck", "Bird", "Deer"};
    for (int i = 0; i < kHunts; ++i) {
        HuntRecord h;
        h.mode = i % GameMode::Count;
        h.level = i % 10;
        h.completed = i % 5 != 0;
        h.seconds = 40.0f + static_cast<float>(i % 70);
        h.at = 1'800'000'000 + static_cast<int64_t>(i) * 900;
        for (int s = 0; s < 8; ++s) {
            const bool hit = s % 3 != 0;
            h.shots.push_back({"Hunting Rifle", 15.0f + static_cast<float>((i * 7 + s) % 120), hit,
                               hit ? species[h.mode] : "", hit ? HitZone::Body : HitZone::None, hit && s % 2 ? 1 : 0});
        }
        HuntJournal::Record(store, h, 0);
    }
}

// The menu in, its landscape behind it, the journal filled; null when it could not be had.
MainMenuController* Menu(benchmark::State& state) {
    BootOptions o = Run().Options();
    o.firstScene = "Nothing";
    if (!Run().Start(o)) {
        state.SkipWithError("start-up failed");
        return nullptr;
    }
    Prefs::SetInt("LanguageSelected", 1);
    FillJournal();
    SceneManager::LoadScene("MainMenu");
    for (int f = 0; f < 600 && !SceneManager::GetSceneByName("MenuLandscape"); ++f) Runtime::Frame();
    Runtime::Frames(60);
    MainMenuController* menu = MainMenuController::Instance.get();
    if (!menu) {
        Run().Stop();
        state.SkipWithError("the menu has no controller");
    }
    return menu;
}

// The component of that type anywhere in the loaded scenes, switched off or not.
template <class Screen>
Screen* Find(GameObject* g) {
    if (auto* s = g->GetComponent<Screen>()) return s;
    for (auto& child : g->children())
        if (Screen* s = Find<Screen>(child.get())) return s;
    return nullptr;
}

template <class Screen>
Screen* Find() {
    for (Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->rootObjects())
            if (Screen* s = Find<Screen>(root)) return s;
    return nullptr;
}

void BM_OpenTheJournal(benchmark::State& state) {
    if (!Menu(state)) return;
    HuntJournalScreen* journal = Find<HuntJournalScreen>();
    if (!journal) {
        Run().Stop();
        state.SkipWithError("no journal screen");
        return;
    }
    for (auto _ : state) {
        journal->Open();
        Runtime::Frame();
        state.PauseTiming();
        journal->Close();
        Runtime::Frame();
        state.ResumeTiming();
    }
    state.counters["hunts_kept"] = static_cast<double>(HuntJournal::KeptHunts(Prefs::Store()));
    state.counters["rows"] = static_cast<double>(journal->recent().size());
    Run().Stop();
}
BENCHMARK(BM_OpenTheJournal)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_OpenTheLodge(benchmark::State& state) {
    if (!Menu(state)) return;
    TrophyLodge* lodge = Find<TrophyLodge>();
    if (!lodge) {
        Run().Stop();
        state.SkipWithError("no lodge");
        return;
    }
    int earned = 0;
    for (auto _ : state) {
        lodge->Open();
        Runtime::Frame();
        state.PauseTiming();
        earned = 0;
        for (int i = 0; i < lodge->tabCount(); ++i) earned += lodge->TrophyOn(i) != nullptr;
        lodge->Close();
        Runtime::Frame();
        state.ResumeTiming();
    }
    state.counters["trophies"] = earned;
    Run().Stop();
}
BENCHMARK(BM_OpenTheLodge)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace rw
