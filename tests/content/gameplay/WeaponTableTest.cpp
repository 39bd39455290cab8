// Each weapon of the catalogue against a landed duck, a flying duck and a bottle at a table of
// distances, in the headless game: Duck Hunting's first level with every weapon owned, the level's
// own flocks put away, and the game's own duck and bottle set up in front of the player. Each trial
// counts the shots until the target is down. A still target is shot at its centre; a flying duck
// with a tracking error of about a degree (0.7 along each axis), the same throws for every weapon, so
// that the weapons are compared on the same swings. The measured table is printed for data/weapons.md.
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "content/autoplay/AutoPlaySteps.h"
#include "content/gameplay/QuarryTemplates.h"
#include "engine/platform/Application.h"
#include "engine/physics/Physics.h"
#include "kits/fps/Breakable.h"
#include "tests/content/gameplay/GamePlayTest.h"

namespace rw::test {
namespace {

enum class Target { Bottle, Landed, Flying };

const char* TargetName(Target t) { return t == Target::Bottle ? "bottle" : t == Target::Landed ? "landed" : "flying"; }

// Shots a trial may take; a target still up after them counts one more.
constexpr int kMaxShots = 8;
constexpr float kAimErrorDegrees = 0.7f;  // standard deviation along each axis, flying ducks only
constexpr float kFlyingSpeed = 12;        // metres per second, crossing
// Targets stand over the lake, this far above the eye's horizon, so that nothing of the land is in the
// way of the long shots.
constexpr float kAbove = 8 * kDeg2Rad;

struct Cell {
    Target target;
    float distance;
    int trials = 0;  // 0: Trials(target)
};

// Trials per place of the table: the flying ducks are compared between weapons, so more of them.
int Trials(const Cell& c) { return c.trials > 0 ? c.trials : c.target == Target::Flying ? 24 : 6; }

class WeaponTable : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        Start(1, 0, 1, [] {
            for (int i = 0; i < 10; ++i) Prefs::SetInt("WEAPONS_LOCK" + std::to_string(i), 1);
        });
        // The kills of the test must not end the level under it.
        gm->CurrentLevel.Target = INT_MAX;
        if (GameObject* level = gm->CurrentLevel.LevelObject.get()) level->SetActive(false);
        Runtime::Frames(2);
        PlayerWeapons* set = Weapons();
        ASSERT_NE(set, nullptr);
        eye_ = set->view->transform().position();
        Vector3 f = set->view->transform().forward();
        f.y = 0;
        ahead_ = f.normalized();
        duck_ = QuarryTemplates::Bird("Duck");
        bottle_ = QuarryTemplates::Bottle({0, -100, 0});
    }

    // The weapon in slot `slot`, drawn, with spare rounds enough for the table.
    FpsWeapon* Draw(int slot) {
        PlayerWeapons* set = Weapons();
        EXPECT_TRUE(set->SelectSlot(slot));
        Until([set] { return !set->isSwitching() && set->currentWeapon()->isReady(); }, 3);
        FpsWeapon* w = set->currentWeapon();
        w->ammo = 10000;
        return w;
    }

    // `distance` metres from the eye, over the lake; a flying duck `seconds` into its round.
    Vector3 Place(float distance, float seconds) const {
        // Round the shooter at a constant distance, so that the distance stays the table's.
        const float turn = kFlyingSpeed * seconds / distance;
        const Vector3 side = Vector3::Cross(Vector3::up(), ahead_);
        const Vector3 level = ahead_ * std::cos(turn) + side * std::sin(turn);
        return eye_ + (level * std::cos(kAbove) + Vector3::up() * std::sin(kAbove)) * distance;
    }

    // Shots until the target is down, or kMaxShots + 1.
    int Trial(FpsWeapon& w, Target target, float distance, std::mt19937& throws) {
        const bool flying = target == Target::Flying;
        GameObject* g = GameObject::CreateFrom(target == Target::Bottle ? *bottle_ : *duck_, Place(distance, 0),
                                               Quaternion::identity());
        Runtime::Frame();
        auto* health = g->GetComponent<DuckHealthDamge>();
        auto* glass = g->GetComponent<Breakable>();
        auto down = [&] { return health ? health->Current_Health <= 0 : glass->isBroken(); };
        float flown = 0;
        auto fly = [&] {
            if (flying) g->transform().SetPosition(Place(distance, flown += Time::deltaTime()));
        };
        // Nothing of the level stands between the eye and the target.
        RaycastHit clear;
        EXPECT_TRUE(Physics::Raycast(eye_, (AimPointOf(*g) - eye_).normalized(), distance + 5, ~0u, clear) &&
                    clear.gameObject.get() == g)
            << "the line to the target is blocked by " << (clear.gameObject ? clear.gameObject->path() : "?") << " at "
            << clear.distance;
        std::normal_distribution<float> error(0, kAimErrorDegrees);
        int shots = 0;
        while (shots < kMaxShots && !down()) {
            for (int f = 0; f < 600 && !w.canFireNow(); ++f) {
                fly();
                Runtime::Frame();
            }
            Vector3 aim = AimPointOf(*g);
            if (flying) {
                const Vector3 line = (aim - eye_).normalized();
                const Vector3 right = Vector3::Cross(Vector3::up(), line).normalized();
                const Vector3 up = Vector3::Cross(line, right);
                aim += (right * std::tan(error(throws) * kDeg2Rad) + up * std::tan(error(throws) * kDeg2Rad)) *
                       distance;
            }
            Weapons()->view->GetComponent<FpsLook>()->AimAt(aim);
            EXPECT_EQ(w.Fire().status, FpsWeapon::FireStatus::Fired);
            ++shots;
            fly();
            Runtime::Frame();
        }
        const int taken = down() ? shots : kMaxShots + 1;
        GameObject::Destroy(g);
        Runtime::Frame();
        return taken;
    }

    Vector3 eye_, ahead_;
    GameObject* duck_ = nullptr;
    GameObject* bottle_ = nullptr;
};

double Mean(const std::vector<int>& v) {
    double sum = 0;
    for (int s : v) sum += s;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

int Worst(const std::vector<int>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

TEST_F(WeaponTable, EveryWeaponAgainstDucksAndBottlesAtItsDistances) {
    const std::vector<WeaponStats> catalogue = WeaponCatalogue::Load(Application::DataPath("weapons.json"));
    ASSERT_EQ(catalogue.size(), 10u);
    // The long shot, where a rifle is the better choice.
    constexpr float kLong = 70;
    const std::vector<Cell> table = {
        {Target::Bottle, 10},    {Target::Bottle, 15}, {Target::Landed, 15}, {Target::Landed, 25}, {Target::Landed, 45},
        {Target::Landed, kLong}, {Target::Flying, 15}, {Target::Flying, 20}, {Target::Flying, 25},
    };
    // results[weapon][target and distance] = shots per trial.
    std::vector<std::map<std::pair<Target, float>, std::vector<int>>> results(catalogue.size());
    for (const WeaponStats& stats : catalogue) {
        SCOPED_TRACE(stats.name);
        FpsWeapon* w = Draw(stats.index + 1);
        ASSERT_EQ(w->catalogueIndex, stats.index);
        std::vector<Cell> cells = table;
        cells.push_back({Target::Landed, stats.effectiveRange});
        if (2 * stats.effectiveRange <= stats.range) cells.push_back({Target::Landed, 2 * stats.effectiveRange, 12});
        for (const Cell& c : cells) {
            // The same throws for every weapon at one place of the table.
            std::mt19937 throws(static_cast<uint32_t>(c.distance * 10) + static_cast<uint32_t>(c.target));
            auto& shots = results[static_cast<size_t>(stats.index)][{c.target, c.distance}];
            for (int t = 0; t < Trials(c); ++t) shots.push_back(Trial(*w, c.target, c.distance, throws));
        }
    }

    auto shotsOf = [&](const WeaponStats& s, Target t, float d) -> const std::vector<int>& {
        return results[static_cast<size_t>(s.index)][{t, d}];
    };
    auto shotgun = [](const WeaponStats& s) { return s.projectiles > 1; };
    for (const WeaponStats& s : catalogue) {
        SCOPED_TRACE(s.name);
        // Every weapon a level lets the player carry: a bottle at 15 m in one, a landed duck at 25 m
        // in two at most, and its effective range what it says.
        EXPECT_EQ(Worst(shotsOf(s, Target::Bottle, 10)), 1);
        EXPECT_EQ(Worst(shotsOf(s, Target::Bottle, 15)), 1);
        EXPECT_LE(Worst(shotsOf(s, Target::Landed, 15)), 2);
        EXPECT_LE(Worst(shotsOf(s, Target::Landed, 25)), 2);
        EXPECT_LE(Worst(shotsOf(s, Target::Landed, s.effectiveRange)), 2) << "at its effective range";
        if (2 * s.effectiveRange <= s.range) {
            EXPECT_GT(Worst(shotsOf(s, Target::Landed, 2 * s.effectiveRange)), 2) << "at twice its effective range";
        }
        // The long shot: a rifle that reaches it takes it in two at most; a shotgun does not.
        if (shotgun(s)) {
            EXPECT_GT(Mean(shotsOf(s, Target::Landed, kLong)), 2);
        } else if (s.effectiveRange >= kLong) {
            EXPECT_LE(Worst(shotsOf(s, Target::Landed, kLong)), 2);
        }
    }
    // Flying ducks at 15-25 m: every shotgun takes fewer shots than every single-ball gun.
    for (const WeaponStats& gun : catalogue)
        for (const WeaponStats& other : catalogue) {
            if (!shotgun(gun) || shotgun(other)) continue;
            std::vector<int> a, b;
            for (float d : {15.0f, 20.0f, 25.0f}) {
                const auto& x = shotsOf(gun, Target::Flying, d);
                const auto& y = shotsOf(other, Target::Flying, d);
                a.insert(a.end(), x.begin(), x.end());
                b.insert(b.end(), y.begin(), y.end());
            }
            EXPECT_LT(Mean(a), Mean(b)) << gun.name << " against " << other.name << " on the wing";
        }

    // The measured table, mean shots per target (more than kMaxShots: not brought down).
    std::string out = "| Weapon |";
    for (const Cell& c : table)
        out += std::string(" ") + TargetName(c.target) + " " + std::to_string(int(c.distance)) + " m |";
    out += "\n|---|";
    for (size_t i = 0; i < table.size(); ++i) out += "---|";
    for (const WeaponStats& s : catalogue) {
        out += "\n| " + s.name + " |";
        for (const Cell& c : table) {
            char cell[32];
            const double m = Mean(shotsOf(s, c.target, c.distance));
            if (m > kMaxShots) std::snprintf(cell, sizeof cell, " > %d |", kMaxShots);
            else
                std::snprintf(cell, sizeof cell, " %.1f |", m);
            out += cell;
        }
    }
    std::printf("%s\n", out.c_str());
}

}  // namespace
}  // namespace rw::test
