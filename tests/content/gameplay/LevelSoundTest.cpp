// What a level sounds like, rendered through the mixer as a sound card would play it: every shot
// stands out of the music at its onset, each weapon has its own report, and the caller, the reload
// and the empty click are heard.
#include "GamePlayTest.h"

#include "content/art/SoundArt.h"
#include "content/gameplay/FlightSounds.h"
#include "game/field/FlockVoice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/visual/Camera.h"
#include "kits/flock/FlockMember.h"
#include "kits/flock/LandingSpotController.h"
#include "game/progress/PrefKey.h"

namespace rw::test {
namespace {

class LevelSound : public GamePlayTest {
protected:
    void StartWith(int weapon) {
        Start(1, 0, weapon, [weapon] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, weapon - 1), 1); });
        Run("click ObjectiveOk");
    }
    Vector3 Sky() const { return gm->Player->transform().position() + Vector3{0, 100, 30}; }
    // Seconds of audio the device has kept so far.
    double Heard() const {
        return static_cast<double>(device_.captured().size()) / 2.0 / AudioMixer::Current().sampleRate();
    }
    SilentAudioDevice device_;
};

TEST_F(LevelSound, AShotRisesWellAboveTheMusicAtItsOnsetAndDiesAway) {
    StartWith(1);
    device_.AttachToFrames();
    device_.StartCapture(10);
    Seconds(1);
    const double before = Heard();
    AimAndFire([this] { return Sky(); });
    const double at = Heard();
    Seconds(1.5f);
    const float music = device_.Rms(0, before);
    ASSERT_GT(music, 0) << "no music bed to stand out of";
    // The report begins within a frame of the trigger.
    EXPECT_GT(device_.Peak(at, at + 1.0 / 30), 4 * device_.Peak(at - 0.3, at - 0.05));
    EXPECT_GT(device_.Rms(at, at + 0.1), 3 * music);
    EXPECT_LT(device_.Peak(at, at + 0.5), 1.0f);  // loud, not clipped
    EXPECT_LT(device_.Rms(at + 1.2, at + 1.4), device_.Rms(at, at + 0.1));
    device_.DetachFromFrames();
}

TEST_F(LevelSound, EachWeaponFiresItsOwnReport) {
    std::vector<std::string> reports;
    for (int weapon : {1, 2, 3, 7, 8}) {
        SCOPED_TRACE(weapon);
        StartWith(weapon);
        AudioMixer::Current().ClearPlayLog();
        AimAndFire([this] { return Sky(); });
        Runtime::Frame();
        std::string shot;
        for (const AudioPlay& p : AudioMixer::Current().playLog())
            if (p.clip.rfind("Shot", 0) == 0) shot = p.clip;
        EXPECT_EQ(shot, "Shot" + std::to_string(weapon - 1));
        reports.push_back(shot);
        GameBoot::Shutdown();
    }
    std::sort(reports.begin(), reports.end());
    EXPECT_EQ(std::unique(reports.begin(), reports.end()), reports.end());
}

TEST_F(LevelSound, TheCallerTheReloadTheScopeAndTheEmptyClickAreHeard) {
    constexpr int kSniper = 9;
    StartWith(kSniper);
    Tap(hud->BeepButton.get());
    EXPECT_EQ(Played("BirdCaller"), 1);
    AimAndFire([this] { return Sky(); });
    Run("press Reload");
    Runtime::Frames(2);
    Run("release Reload");
    EXPECT_EQ(Played("Reload" + std::to_string(kSniper - 1)), 1) << "the sniper's own bolt and magazine";
    Seconds(3);
    Run("press Zoom");
    ASSERT_GE(Until([&] { return Active(hud->SniperScope_Duck); }, 2), 0);
    EXPECT_EQ(Played("Scope"), 1);
    Run("release Zoom");
    Seconds(0.5f);
    FpsWeapon* w = Weapons()->currentWeapon();
    w->bulletsLeft = 0;
    w->ammo = 0;
    EXPECT_EQ(w->Fire().status, FpsWeapon::FireStatus::Empty);
    EXPECT_EQ(Played("DryFire"), 1);
}

TEST_F(LevelSound, AStoredEffectsVolumeOfZeroKeepsTheShotSilent) {
    struct Case {
        float sound;
        bool heard;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.sound);
        // No music either, so whatever the device plays is an effect.
        Start(1, 0, 1, [&] {
            Prefs::SetFloat(PrefKey::SoundValue, c.sound);
            Prefs::SetFloat(PrefKey::MusicValue, 0);
        });
        Run("click ObjectiveOk");
        EXPECT_EQ(Run("get AudioListener.volume"), c.sound == 0 ? "0" : "1");
        EXPECT_EQ(Run("get SOUND_VALUE"), Run("get AudioListener.volume"));
        EXPECT_EQ(Run("get \"KeyBindBird Caller\""), "Q");
        EXPECT_FLOAT_EQ(hud->SoundSlider->value(), c.sound);
        device_.AttachToFrames();
        device_.StartCapture(5);
        Seconds(0.5f);
        AimAndFire([this] { return Sky(); });
        Seconds(1);
        if (c.heard) EXPECT_GT(device_.Peak(0, Heard()), 0.1f);
        else
            EXPECT_EQ(device_.Peak(0, Heard()), 0.0f);
        device_.DetachFromFrames();
        GameBoot::Shutdown();
    }
}

// A Duck level with everything sounding at once: the music, the lake's bed, the caller, ducks coming
// down and getting up, shots and the calls after them. No sound is made louder than full scale by
// its playback gain, the mix never clips, and every shot stands over the beds.
TEST_F(LevelSound, AMixedDuckLevelNeverClipsAndEveryShotStandsOverTheBeds) {
    constexpr int kRifle = 7;
    StartWith(kRifle);
    device_.AttachToFrames();
    device_.StartCapture(40);
    AudioMixer::Current().ClearPlayLog();
    Seconds(2);
    const double bedsUntil = Heard();
    std::vector<double> shots;
    for (int round = 0; round < 3; ++round) {
        Tap(hud->BeepButton.get());
        Seconds(7);
        std::vector<GameObject*> birds = LiveBirds();
        ASSERT_FALSE(birds.empty());
        GameObject* duck = birds.front();
        shots.push_back(Heard());
        AimAndFire([duck] { return duck->transform().position(); });
        Seconds(3);
    }
    int heard = 0;
    for (const AudioPlay& p : AudioMixer::Current().playLog()) {
        AudioClipPtr clip = SoundArt::Get(p.clip);
        if (!clip) continue;
        float peak = 0;
        for (float v : clip->samples()) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak * p.volume, 1.0f) << p.clip << " played at " << p.volume;
        ++heard;
    }
    EXPECT_GT(heard, 10);
    EXPECT_GT(Played("Landing"), 0);
    EXPECT_GT(Played("Wings"), 0);
    EXPECT_LT(device_.Peak(0, Heard()), 1.0f);
    const float beds = device_.Rms(0.2, bedsUntil);
    ASSERT_GT(beds, 0) << "neither the music nor the ambience is heard";
    for (double at : shots) EXPECT_GT(device_.Rms(at, at + 0.05), 4 * beds) << "the shot at " << at << " s";
    device_.DetachFromFrames();
}

// The flock is heard as it moves: called down, each duck that comes down on the lake splashes in
// once; shot at, each one that gets up beats its wings once.
TEST_F(LevelSound, DucksSplashDownOnTheLakeAndBeatTheirWingsAsTheyGetUp) {
    StartWith(1);
    auto* spots = gm->_landingSpotController.get();
    ASSERT_NE(spots, nullptr);
    AudioMixer::Current().ClearPlayLog();
    Tap(hud->BeepButton.get());
    ASSERT_GE(Until([&] { return spots->landedCount() >= 3; }, 20), 0) << "no ducks landed";
    Seconds(0.5f);
    int onWater = 0, landed = 0;
    for (GameObject* b : LiveBirds()) {
        auto* m = b->GetComponent<FlockMember>();
        if (m && m->state() == FlockMember::State::Landed) {
            EXPECT_FALSE(b->GetComponent<FlightSounds>()->whistling()) << "a duck on the water whistles";
            ++landed;
            onWater += FlightSounds::OnWater(b->transform().position());
        }
    }
    ASSERT_GT(onWater, 0) << "the ducks landed, but none on the water";
    EXPECT_GE(Played("Landing"), onWater);
    EXPECT_LE(Played("Landing"), spots->landedCount());
    const int beatsBefore = Played("Wings");
    AimAndFire([this] { return Sky(); });
    Seconds(3.2f);  // landed birds leave within 3 s of a scare
    EXPECT_GE(Played("Wings") - beatsBefore, landed) << "each landed duck gets up with a beat of its wings";
    const int splashes = Played("Landing");
    Seconds(2);
    EXPECT_EQ(Played("Landing"), splashes) << "a duck in the air makes no splash";
}

// A duck flying on is heard by its wings' whistle past the reach of a pass, fainter the further it
// is, and well under its own call from where it is.
TEST_F(LevelSound, ADuckInFlightWhistlesPastAPassAndUnderItsCall) {
    Start(1, 0, 1, [] { Prefs::SetFloat(PrefKey::MusicValue, 0); });
    Run("click ObjectiveOk");
    QuietAmbience();
    std::vector<GameObject*> birds = LiveBirds();
    ASSERT_FALSE(birds.empty());
    GameObject* duck = birds.front();
    for (GameObject* other : birds)
        if (other != duck)
            for (AudioSource* s : other->GetComponentsInChildren<AudioSource>()) s->mute = true;
    auto* flight = duck->GetComponent<FlockMember>();
    ASSERT_EQ(flight->state(), FlockMember::State::Flying);
    flight->SetEnabled(false);
    Seconds(0.6f);
    ASSERT_TRUE(duck->GetComponent<FlightSounds>()->whistling());
    const Transform& eye = Camera::main()->transform();
    device_.AttachToFrames();
    device_.StartCapture(12);
    auto heardAt = [&](float metres) {
        duck->transform().SetPosition(eye.position() + eye.forward() * metres + Vector3{0, 2, 0});
        const double from = Heard();
        Seconds(2);
        return device_.Rms(from + 0.2, Heard());
    };
    const float pastAPass = 1.5f * FlightSounds::kPassWithin, far = 25;
    const float near = heardAt(pastAPass), away = heardAt(far);
    EXPECT_GT(near, 1e-3f) << "no whistle at " << pastAPass << " m";
    EXPECT_GT(away, 0.0f) << "no whistle at " << far << " m";
    EXPECT_LT(away, near * 0.6f);
    duck->transform().SetPosition(eye.position() + eye.forward() * pastAPass + Vector3{0, 2, 0});
    Seconds(0.2f);
    const double from = Heard();
    duck->GetComponent<FlockVoice>()->Answer();
    Seconds(1.5f);
    float call = 0;
    for (double t = from; t + 0.05 <= Heard(); t += 0.025) call = std::max(call, device_.Rms(t, t + 0.05));
    EXPECT_GT(call, 2 * near) << "the whistle masks the call";
    device_.DetachFromFrames();
}

// A duck held still to one side of the player answers the caller; the music and the bed are off, so
// what the two ears hear apart is the duck's pan.
struct SideCase {
    const char* name;
    float right;  // metres along the camera's right axis
};
class DuckOnOneSide : public LevelSound, public ::testing::WithParamInterface<SideCase> {};

TEST_P(DuckOnOneSide, IsLouderInTheEarOnItsSide) {
    Start(1, 0, 1, [] { Prefs::SetFloat(PrefKey::MusicValue, 0); });
    Run("click ObjectiveOk");
    QuietAmbience();
    std::vector<GameObject*> birds = LiveBirds();
    ASSERT_FALSE(birds.empty());
    GameObject* duck = birds.front();
    if (auto* flight = duck->GetComponent<FlockMember>()) flight->SetEnabled(false);
    const Transform& eye = Camera::main()->transform();
    duck->transform().SetPosition(eye.position() + eye.right() * GetParam().right + eye.forward() * 3.0f);
    device_.AttachToFrames();
    device_.StartCapture(10);
    duck->GetComponent<FlockVoice>()->Answer();
    Seconds(2.5f);
    EXPECT_EQ(Played("Quack"), 1);
    double left = 0, right = 0;
    const std::vector<float>& heard = device_.captured();
    for (size_t i = 0; i + 1 < heard.size(); i += 2) {
        left += heard[i] * heard[i];
        right += heard[i + 1] * heard[i + 1];
    }
    ASSERT_GT(left + right, 0) << "the duck was not heard";
    // Straight to the side the far ear gets about a fifth of the near ear's level, a twentieth of
    // its energy.
    const double nearEar = GetParam().right < 0 ? left : right, farEar = GetParam().right < 0 ? right : left;
    EXPECT_GT(nearEar, 4 * farEar);
}

INSTANTIATE_TEST_SUITE_P(Sides, DuckOnOneSide, ::testing::Values(SideCase{"Left", -25}, SideCase{"Right", 25}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rw::test
