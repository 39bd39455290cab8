// The tutorial's arrival scenes keep their speakers in sight: on every frame the camera stands clear
// of the jeep and sees both speakers' heads past it.
#include "GamePlayTest.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/physics/Physics.h"
#include "game/play/CutSceneSlot.h"

namespace rw::test {
namespace {

constexpr int kRifle = 7;
constexpr float kHeadHeight = 1.5f;  // metres above a figure's feet
constexpr float kClearance = 0.3f;   // metres kept between a sight line and the jeep's body

// Counts, per cut-scene, the frames it plays and those in which the jeep hides a speaker or holds
// the camera.
class SpeakerView : public Component {
    RW_COMPONENT(SpeakerView)
public:
    struct Tally {
        int frames = 0, hidden = 0;
    };
    std::map<size_t, Tally> scenes;

    void LateUpdate() override {
        GameManager* gm = GameManager::Instance.get();
        GameObject* jeep = gm ? gm->Jeep.get() : nullptr;
        if (!jeep || !jeep->activeInHierarchy()) return;
        for (size_t i = 0; i < gm->CutScenes.size(); ++i) {
            GameObject* scene = gm->CutScenes[i].get();
            if (!scene || !scene->activeInHierarchy()) continue;
            Transform* camera = scene->transform().Find("CutSceneCamera");
            if (!camera) continue;
            Tally& t = scenes[i];
            ++t.frames;
            t.hidden += hidden(*jeep, *scene, camera->position());
        }
    }

private:
    // Whether the segment from `from` to `to` passes through the jeep's body grown by kClearance each
    // way (the drawn car stands out of its collider, and a camera's near plane cuts what is that close).
    static bool through(GameObject& jeep, Vector3 from, Vector3 to) {
        for (BoxCollider* box : jeep.GetComponentsInChildren<BoxCollider>()) {
            if (box->isTrigger()) continue;
            const Vector3 a = box->transform().InverseTransformPoint(from) - box->center();
            const Vector3 b = box->transform().InverseTransformPoint(to) - box->center();
            const Vector3 half = box->size() * 0.5f + Vector3{kClearance, kClearance, kClearance};
            float enter = 0, leave = 1;
            bool miss = false;
            for (int axis = 0; axis < 3 && !miss; ++axis) {
                const float p = a[axis], d = b[axis] - a[axis], h = half[axis];
                if (std::abs(d) < 1e-6f) {
                    miss = std::abs(p) > h;
                    continue;
                }
                float t0 = (-h - p) / d, t1 = (h - p) / d;
                if (t0 > t1) std::swap(t0, t1);
                enter = std::max(enter, t0);
                leave = std::min(leave, t1);
                miss = enter > leave;
            }
            if (!miss) return true;
        }
        return false;
    }
    static bool hidden(GameObject& jeep, GameObject& scene, Vector3 camera) {
        if (through(jeep, camera, camera)) return true;  // the camera in the car
        for (const char* who : {"Player", "Father"})
            if (Transform* figure = scene.transform().Find(who);
                figure && through(jeep, camera, figure->position() + Vector3{0, kHeadHeight, 0}))
                return true;
        return false;
    }
};

class CutSceneView : public GamePlayTest {};

// The drive and the jet-ski ride, each driven on its pedal from where it starts to its arrival scene,
// and each scene watched to its end.
TEST_F(CutSceneView, TheJeepNeverHidesTheSpeakersOfTheRideLevelsArrivalScenes) {
    Start(0, 5, kRifle);
    auto* view = GameObject::Create("SpeakerView")->AddComponent<SpeakerView>();
    auto ride = [&](size_t arrival) {
        Run("press Accelerate");
        ASSERT_GE(Until([&] { return Active(gm->CutScenes[arrival]); }, 60), 0) << "never arrived";
        Run("release Accelerate");
        ASSERT_GE(Until([&] { return !gm->CutScenes[arrival]->activeInHierarchy(); }, 40), 0) << "never ended";
    };
    gm->EnterInCar();
    ride(CutSceneSlot::CarArrival);
    if (HasFatalFailure()) return;
    gm->EnterJetSki();
    ride(CutSceneSlot::BoatArrival);
    if (HasFatalFailure()) return;
    for (size_t index : {size_t{CutSceneSlot::CarArrival}, size_t{CutSceneSlot::BoatArrival}}) {
        SCOPED_TRACE("cut-scene " + std::to_string(index));
        const SpeakerView::Tally t = view->scenes[index];
        EXPECT_GT(t.frames, 5 * 60);
        EXPECT_EQ(t.hidden, 0) << t.hidden << " of " << t.frames << " frames";
    }
}

}  // namespace
}  // namespace rw::test
