// The tutorial's drive keeps to its road: however the player steers, the car stays on it and reaches
// the road's end; a car put off the road is set back on it, facing along it.
#include "GamePlayTest.h"

#include "content/env/EnvironmentInfo.h"
#include "content/story/RoadKeeper.h"
#include "game/play/CarDoor.h"
#include "kits/vehicles/CarController.h"

namespace rw::test {
namespace {

class Road : public GamePlayTest {
protected:
    void GetIn() {
        Start(0, 5, 1);
        Run("click ObjectiveOk");
        GameObject* door = GameObject::Find("CarDoorRightSpot");
        ASSERT_TRUE(door);
        gm->Player->GetComponent<FpsPlayer>()->Teleport(door->transform().position());
        Runtime::Frames(5);
        Input::Press(CarDoor::kControl);
        Runtime::Frames(2);
        Input::Release(CarDoor::kControl);
        ASSERT_TRUE(Active(hud->RccCanvas));
        car = gm->Jeep.get();
        keeper = car->GetComponent<RoadKeeper>();
        ASSERT_TRUE(keeper);
        env = EnvironmentInfo::Find();
        ASSERT_TRUE(env && env->terrain);
    }
    // Metres from the car's centre to the road's edge: negative on the road.
    float FromTheEdge() const {
        const Vector3 p = car->transform().position();
        return env->terrain->RoadDistance(p.x, p.z);
    }
    bool Arrived() const { return gm->HasCutScene(7) && Active(gm->CutScenes[7]); }

    GameObject* car = nullptr;
    RoadKeeper* keeper = nullptr;
    EnvironmentInfo* env = nullptr;
};

TEST_F(Road, HoweverThePlayerSteersTheCarStaysOnTheRoadToItsEnd) {
    struct Case {
        const char* steer;    // held control, or null
        float from, seconds;  // when, in seconds of the drive
    };
    const Case cases[] = {{nullptr, 0, 0},   {"Steer Left", 1, 1},  {"Steer Right", 1, 1},
                          {"Left", 0.5f, 3}, {"Steer Left", 0, 20}, {"Steer Right", 2, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.steer ? c.steer : "straight") << " from " << c.from);
        GetIn();
        if (HasFatalFailure()) return;
        Input::Press("Accelerate");
        float worst = -1e9f;
        float drive = 0;
        bool arrived = false;
        for (int f = 0; f < 60 * 20 && !arrived; ++f, drive += 1 / 60.0f) {
            if (c.steer) {
                if (drive >= c.from && drive < c.from + c.seconds) Input::Press(c.steer);
                else
                    Input::Release(c.steer);
            }
            Runtime::Frame();
            arrived = Arrived();
            if (!arrived) worst = std::max(worst, FromTheEdge());
        }
        Input::Release("Accelerate");
        if (c.steer) Input::Release(c.steer);
        EXPECT_TRUE(arrived) << "the drive never reached the road's end";
        // The car's centre keeps half the car's width inside the edge: all four wheels on the road.
        EXPECT_LT(worst, -keeper->carWidth * 0.5f + 0.2f);
        EXPECT_EQ(keeper->resets(), 0) << "the soft edge alone keeps it on";
        TearDown();
        SetUp();
    }
}

TEST_F(Road, ACarOffTheRoadIsSetBackOnItFacingAlongIt) {
    GetIn();
    Input::Press("Accelerate");
    Runtime::Frames(60);
    // Out into the field beside the road, turned across it.
    const RoadKeeper::Place on = RoadKeeper::Locate(keeper->road,
                                                    {car->transform().position().x, car->transform().position().z});
    const Vector2 field = on.nearest + Vector2{-on.direction.y, on.direction.x} * 12.0f;
    car->transform().SetPositionAndRotation({field.x, env->GroundHeight(field.x, field.y) + 0.1f, field.y},
                                            Quaternion::LookRotation({-on.direction.y, 0, on.direction.x}));
    ASSERT_GT(FromTheEdge(), 5);
    const float back = Until([&] { return FromTheEdge() < -0.5f; }, 4);
    Input::Release("Accelerate");
    ASSERT_GE(back, 0) << "the car was never set back on the road";
    EXPECT_LE(back, keeper->resetSeconds + 0.2f);
    EXPECT_EQ(keeper->resets(), 1);
    const Vector3 f = car->transform().forward();
    const RoadKeeper::Place now = RoadKeeper::Locate(keeper->road,
                                                     {car->transform().position().x, car->transform().position().z});
    EXPECT_GT(Vector2::Dot(Vector2{f.x, f.z}.normalized(), now.direction), 0.95f);
}

// Whatever reaches the car's pedals, it moves only with the player behind the wheel: parked, its
// engine is off, with the player on foot up in the open tub behind the cab.
TEST_F(Road, TheCarMovesOnlyWithThePlayerDrivingIt) {
    Start(0, 5, 1);
    Run("click ObjectiveOk");
    car = gm->Jeep.get();
    ASSERT_TRUE(car);
    auto* controller = car->GetComponent<CarController>();
    ASSERT_TRUE(controller);
    const Vector3 start = car->transform().position();
    auto moved = [&] { return Vector3::Distance(car->transform().position(), start); };
    gm->Player->GetComponent<FpsPlayer>()->Teleport(start + Vector3::up() * 1.5f - car->transform().forward() * 1.4f);
    Runtime::Frames(30);
    EXPECT_FALSE(controller->engineRunning());
    for (const char* pedal : {"Accelerate", "Forward"}) {
        SCOPED_TRACE(pedal);
        Input::Press(pedal);
        controller->throttleInput = 1;  // as a control left holding it would
        Runtime::Frames(120);
        Input::Release(pedal);
        EXPECT_FALSE(Active(hud->RccCanvas));
        EXPECT_LT(moved(), 0.2f);
    }
    controller->throttleInput = 0;
    TearDown();
    SetUp();
    GetIn();
    if (HasFatalFailure()) return;
    controller = car->GetComponent<CarController>();
    EXPECT_TRUE(controller->engineRunning());
    const Vector3 seat = car->transform().position();
    Input::Press("Accelerate");
    Runtime::Frames(120);
    Input::Release("Accelerate");
    EXPECT_GT(Vector3::Distance(car->transform().position(), seat), 3);
    gm->ExitCar();
    EXPECT_FALSE(controller->engineRunning()) << "a car left behind keeps still";
}

}  // namespace
}  // namespace rw::test
