// A fixed level played with a fixed seed for a fixed number of frames ends in one state, whose hash
// is recorded here: a change that alters play (a duck's flight, the dog's path, a shot, a kill, a
// reward) shows at once, in this test, rather than as a feel that something is off.
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "GamePlayTest.h"
#include "game/progress/PrefKey.h"

namespace rw::test {
namespace {

// Recorded from the run below. A change meant to alter play records the new value the failure
// prints; any other change must leave it as it is.
constexpr uint64_t kRecordedState = 0x880380232d520b54ull;

class SeededRun : public GamePlayTest {};

uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Millimetres: far finer than play, far coarser than a float's last bits.
std::string At(Vector3 p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%ld %ld %ld", std::lround(p.x * 1000), std::lround(p.y * 1000),
                  std::lround(p.z * 1000));
    return buf;
}

// What play decides, one line each: the player, the dog and every bird of the quarry (name, place,
// alive), the kills and the reward.
std::string PlayState(const GameManager& gm) {
    std::ostringstream s;
    s << "player " << At(gm.Player->transform().position()) << '\n';
    if (gm.Dog) s << "dog " << gm.Dog->activeSelf() << ' ' << At(gm.Dog->transform().position()) << '\n';
    int birds = 0;
    for (Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->rootObjects())
            for (DuckHealthDamge* h : root->GetComponentsInChildren<DuckHealthDamge>(true)) {
                ++birds;
                s << h->gameObject()->name() << ' ' << h->IsDead() << ' ' << At(h->transform().position()) << '\n';
            }
    s << "birds " << birds << "\nkills " << gm.EnemiesKilledCounter << "\ncompleted " << gm.LevelCompleted << "\ncoins "
      << Prefs::GetInt(PrefKey::TotalCoins, 0) << '\n';
    return s.str();
}

// Frames of the run from the level's first: the caller, the ducks settling, then the driver's
// player hunting them, and the frames left to what follows.
constexpr int64_t kFrames = 25 * 60;

TEST_F(SeededRun, DuckHuntingsFirstLevelPlayedForAFixedRunEndsInTheRecordedState) {
    Start(1, 0, 7, [] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, 6), 1); });
    const int64_t first = Time::frameCount();
    Run("click ObjectiveOk");
    Run("press \"Throw Grenade\"");
    Runtime::Frames(2);
    Run("release \"Throw Grenade\"");
    Runtime::Frames(9 * 60);  // the ducks fly in and settle
    // Its reply (kills, shots, how it ended) is part of the state: the hunt is still on after 12 s.
    const std::string hunt = Status("autoplay 12");
    ASSERT_LE(Time::frameCount() - first, kFrames);
    while (Time::frameCount() - first < kFrames) Runtime::Frame();
    const std::string state = hunt + '\n' + PlayState(*gm);
    const uint64_t hash = Fnv1a(state);
    char hex[24];
    std::snprintf(hex, sizeof hex, "0x%016" PRIx64, hash);
    EXPECT_EQ(hash, kRecordedState) << "The seeded run ended elsewhere: its state hashes to " << hex
                                    << ". If the change was meant to alter play, set kRecordedState in "
                                    << "tests/content/gameplay/SeededRunTest.cpp to " << hex
                                    << "ull; if not, it changed play by mistake. The state:\n"
                                    << state;
}

}  // namespace
}  // namespace rw::test
