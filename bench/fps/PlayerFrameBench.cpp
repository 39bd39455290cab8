// One frame of the player rig: input read, look, walker sweeps, weapon set and weapon, on flat ground
// with a few walls. Target: under 20 microseconds a frame. Reports only.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/player/PlayerRig.h"
#include "engine/core/DeferActivation.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"

namespace rw {
namespace {

void BM_PlayerRigFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Runtime::Reset();
    Input::Reset();
    Prefs::OpenInMemory();
    SceneManager::CreateScene("Bench");
    auto world = std::make_unique<PhysicsWorld>();
    auto catalogue = WeaponCatalogue::Load(Application::DataPath("weapons.json"));
    {
        DeferActivation defer;
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
        for (int i = 0; i < 8; ++i) {
            GameObject* wall = GameObject::Create("Wall");
            wall->transform().SetPosition({-20.0f + 5 * i, 1, 15});
            wall->AddComponent<BoxCollider>()->SetSize({2, 2, 0.5f});
        }
        PlayerRig::Create(catalogue, {0, 0.05f, 0});
    }
    Runtime::Frames(10);
    // Walking in a slow circle and looking around, the weapon out and idle.
    Input::SetScriptAxis("Joystick Move Y", 1);
    Input::SetScriptAxis("Joystick Look X", 0.6f);
    Input::Press("Sprint");
    for (auto _ : state) Runtime::Frame();
    state.SetLabel("target < 20 us per frame");
    Runtime::Reset();
    Input::Reset();
    world.reset();
    Prefs::Close();
}
BENCHMARK(BM_PlayerRigFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rw
