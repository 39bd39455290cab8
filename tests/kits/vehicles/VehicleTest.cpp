// Car and bike on Bullet bodies, stepped by the frame loop at 1/60 s (0.02 s fixed steps).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "kits/vehicles/Vehicles.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

constexpr int kSecond = 60;  // frames

// Counts the contacts its object begins and ends with objects tagged "Ground".
class GroundContacts : public Component {
    RW_COMPONENT(GroundContacts)
public:
    int began = 0, ended = 0;
    // The comparison yields 0 or 1 and is added directly, so contacts with objects under other
    // tags leave the count alone.
    void OnCollisionEnter(const Collision& c) override { began += c.gameObject->CompareTag("Ground"); }
    // The other object is tested for null first, because && then skips the tag lookup.
    void OnCollisionExit(const Collision& c) override { ended += c.gameObject && c.gameObject->CompareTag("Ground"); }
};

// Heading in degrees from -180 to 180, with x passed first so that 0 lies along +z and right turns
// are positive: a forward of (1, 0, 0) gives 90.
float Yaw(const GameObject* g) {
    Vector3 f = g->transform().forward();
    return std::atan2(f.x, f.z) * kRad2Deg;
}

class VehicleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetTimeScale(1);
        SceneManager::CreateScene("Test");
        // make_unique builds the new world before the assignment frees the old one, so without
        // this reset two would exist at once whenever a test calls SetUp again for its next case.
        world.reset();  // one world at a time
        world = std::make_unique<PhysicsWorld>();
    }
    void TearDown() override {
        // The engine is torn down while the physics world still exists; only then is the world
        // released.
        EngineTest::TearDown();
        world.reset();
    }

    // A flat field whose top is at y = 0.
    static void Field() {
        GameObject* g = GameObject::Create("Field");
        g->SetTag("Ground");
        // The box is 1 m thick, so its centre sits half a metre down to bring the top to zero.
        g->transform().SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->SetSize({1000, 1, 1000});
    }
    // Builds the body shared by cars and bikes: box, rigid body, then the controller under test.
    // Rotation is frozen so that contacts cannot tip or spin the body, which leaves the heading to
    // the controller.
    template <class Controller>
    static Controller* Vehicle(const std::string& name, Vector3 position, Vector3 size, bool gravity) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(position);
        g->AddComponent<BoxCollider>()->SetSize(size);
        auto* body = g->AddComponent<Rigidbody>();
        body->SetMass(800);
        body->SetFreezeRotation(true);
        body->SetUseGravity(gravity);
        return g->AddComponent<Controller>();
    }
    CarController* Car() {
        Field();
        // The box is 1 m high, so a centre at 0.55 starts it 5 cm above the field. Tests must wait
        // for it to land before they measure, and expect it to rest near y = 0.5.
        CarController* car = Vehicle<CarController>("Car", {0, 0.55f, 0}, {1.8f, 1, 4}, true);
        Runtime::Frames(30);  // let it settle on its wheels
        return car;
    }

    std::unique_ptr<PhysicsWorld> world;
};

TEST_F(VehicleTest, CarAcceleratesStraightToItsTopSpeed) {
    CarController* car = Car();
    car->maxSpeed = 15;
    car->throttleInput = 1;
    Runtime::Frames(kSecond);
    // 6 m/s^2 for one second.
    EXPECT_NEAR(car->speed(), 6.0f, 0.3f);
    // Top speed comes after 2.5 s and 18.75 m; the other 2.5 s at 15 m/s add 37.5 m, about 56 m in
    // all, well past the 40 asked for.
    Runtime::Frames(4 * kSecond);
    EXPECT_NEAR(car->speed(), 15.0f, 0.01f);
    Vector3 p = car->transform().position();
    EXPECT_GT(p.z, 40.0f);
    EXPECT_NEAR(p.x, 0.0f, 0.01f);
    EXPECT_NEAR(p.y, 0.5f, 0.1f);
}

TEST_F(VehicleTest, CarSteersTowardTheInputsSideOnlyWhileMoving) {
    struct Case {
        float steer;
        float throttle;
        float minYaw, maxYaw;  // degrees after two seconds
    };
    const Case cases[] = {
        {1, 1, 40, 100},        // right
        {-1, 1, -100, -40},     // left
        {1, 0, -0.01f, 0.01f},  // standing still: the wheels turn, the car does not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steer);
        // Called by hand so that each case gets a fresh scene and physics world, and no speed or
        // heading carries over from the case before.
        SetUp();
        CarController* car = Car();
        car->steerInput = c.steer;
        car->throttleInput = c.throttle;
        Runtime::Frames(2 * kSecond);
        float yaw = Yaw(car->gameObject());
        EXPECT_GE(yaw, c.minYaw);
        EXPECT_LE(yaw, c.maxYaw);
        if (c.throttle > 0) {
            // The car must also end up on the side it steered to, not just face that way. The
            // standing case is left out because its x stays near zero and its sign means nothing.
            EXPECT_EQ(car->transform().position().x > 0, c.steer > 0);
        }
    }
}

// The wheels roll by the distance driven over their radius and the front pair point where the
// steering turns: forward and back, left and right, and still at a standstill.
TEST_F(VehicleTest, CarWheelsRollWithTheDistanceAndTheFrontPairSteers) {
    struct Case {
        float throttle, brake, steer;
        int rolls;  // sign of the roll: forward, backward, none
    };
    // The third case holds only the brake from a standstill, which drives the car backwards; the
    // last steers without moving, so the wheels turn but do not roll.
    const Case cases[] = {{1, 0, 0, 1}, {1, 0, 1, 1}, {0, 1, -1, -1}, {0, 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.throttle << " " << c.brake << " " << c.steer);
        SetUp();
        CarController* car = Car();
        auto* wheels = car->gameObject()->AddComponent<CarWheels>();
        // The wheels are children of the car, so their local rotations hold only roll and steer,
        // free of the car's own heading.
        GameObject* frontWheel = GameObject::Create("FrontLeft", car->gameObject());
        GameObject* rearWheel = GameObject::Create("RearLeft", car->gameObject());
        frontWheel->transform().SetLocalPosition({-0.8f, -0.1f, 1.3f});
        rearWheel->transform().SetLocalPosition({-0.8f, -0.1f, -1.3f});
        wheels->front = {frontWheel};
        wheels->rear = {rearWheel};
        car->throttleInput = c.throttle;
        car->brakeInput = c.brake;
        car->steerInput = c.steer;
        // Frame by frame, so the wrap at a full turn cannot hide how far they rolled.
        float rolled = 0, driven = 0, last = wheels->rollAngle();
        Vector3 at = car->transform().position();
        for (int f = 0; f < kSecond; ++f) {
            Runtime::Frame();
            float step = wheels->rollAngle() - last;
            // Undoes the wrap at a full turn: from 359 to 2 degrees the raw step is -357, and
            // adding 360 gives the true 3. This holds as long as a wheel turns less than half a
            // turn in one frame.
            if (step > 180) step -= 360;
            if (step < -180) step += 360;
            rolled += step;
            last = wheels->rollAngle();
            const Vector3 now = car->transform().position();
            // Projected on the heading, so reversing counts as negative distance and matches the
            // sign of the roll.
            driven += Vector3::Dot(now - at, car->transform().forward());
            at = now;
        }
        // Distance over radius is the roll in radians, converted to degrees. The 20 degree margin
        // leaves room for small differences in when the wheels and the body are sampled.
        EXPECT_NEAR(rolled, driven / wheels->radius * kRad2Deg, 20.0f);
        if (c.rolls != 0) EXPECT_GT(rolled * static_cast<float>(c.rolls), 90.0f);
        else
            EXPECT_NEAR(rolled, 0.0f, 0.01f);
        // In the car's frame the axles: the rear one straight across, the front one turned by the steer.
        const Vector3 rearAxle = rearWheel->transform().localRotation() * Vector3::right();
        const Vector3 frontAxle = frontWheel->transform().localRotation() * Vector3::right();
        EXPECT_NEAR(rearAxle.z, 0.0f, 1e-4f);
        // Rolling turns a wheel about its own axle and leaves the axle in place, so the axle shows
        // the steering alone. Turned right by an angle a, it points along (cos a, 0, -sin a),
        // which is why z is negated.
        EXPECT_NEAR(std::atan2(-frontAxle.z, frontAxle.x) * kRad2Deg, c.steer * wheels->maxSteerAngle, 1.0f);
    }
}

TEST_F(VehicleTest, CarWithTheEngineOffIgnoresThrottleRollsToAStopAndStaysThere) {
    CarController* car = Car();
    car->throttleInput = 1;
    Runtime::Frames(2 * kSecond);
    float cruising = car->speed();
    ASSERT_GT(cruising, 10.0f);

    // The throttle stays pressed from here on: the stopped engine has to ignore it, and the
    // restart further down needs no new input.
    car->StopEngine();
    float last = cruising;
    // Stays -1 until the speed is exactly zero, which ends the loop early. If that never happens
    // within 20 s, the check after the loop fails.
    int stoppedAt = -1;
    for (int f = 0; f < 20 * kSecond && stoppedAt < 0; ++f) {
        Runtime::Frame();
        ASSERT_LE(car->speed(), last + 1e-4f) << "sped up with the engine off, frame " << f;
        last = car->speed();
        if (last == 0) stoppedAt = f;
    }
    ASSERT_GE(stoppedAt, 0) << "still rolling";
    // 1.5 m/s^2 of rolling resistance from ~12 m/s.
    EXPECT_NEAR(stoppedAt / float(kSecond), cruising / car->rollingDeceleration, 0.3f);

    Vector3 stopped = car->transform().position();
    Runtime::Frames(3 * kSecond);
    // Distance is checked over three more seconds, because a slow creep could hide behind a speed
    // that reads as zero.
    EXPECT_LT(Vector3::Distance(car->transform().position(), stopped), 0.01f);

    car->StartEngine();
    Runtime::Frames(kSecond);
    EXPECT_GT(car->speed(), 5.0f);
}

TEST_F(VehicleTest, CarBrakesHarderThanItRollsAndReversesFromAStandstill) {
    CarController* car = Car();
    car->throttleInput = 1;
    Runtime::Frames(2 * kSecond);
    car->throttleInput = 0;
    car->brakeInput = 1;
    Runtime::Frames(kSecond);  // 14 m/s^2: a 12 m/s car stops within the second
    // Stopping from 12 m/s takes about 0.86 s. The brake then starts to reverse the car, so the
    // speed may already be below zero.
    EXPECT_LE(car->speed(), 0.0f);
    Runtime::Frames(2 * kSecond);
    EXPECT_NEAR(car->speed(), -car->maxReverseSpeed, 0.01f);
    // The brake is still held while the car reverses at full speed; with the engine off it must
    // end at exactly zero and not push on in either direction.
    car->StopEngine();
    Runtime::Frames(kSecond);  // braking with the engine off only stops it
    EXPECT_EQ(car->speed(), 0.0f);
}

TEST_F(VehicleTest, AWallStopsTheCar) {
    CarController* car = Car();
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 1, 20});
    wall->AddComponent<BoxCollider>()->SetSize({10, 2, 1});
    car->throttleInput = 1;
    // At 6 m/s^2 the 17.5 m to the wall take about 2.4 s, so the car spends the rest of the time
    // pushing against it at full throttle.
    Runtime::Frames(5 * kSecond);
    // The wall's near face is at 20 - 0.5 = 19.5 and the car's nose is 2 m ahead of its centre; 5
    // cm of contact overlap are allowed.
    EXPECT_LT(car->transform().position().z, 19.5f - 2.0f + 0.05f);  // half the car's length short of it
    EXPECT_LT(std::fabs(car->gameObject()->GetComponent<Rigidbody>()->velocity().z), 0.5f);
}

TEST_F(VehicleTest, AKinematicCarIsNotDriven) {
    CarController* car = Car();
    car->throttleInput = 1;
    Runtime::Frames(kSecond);
    // Switched while the car is moving with the throttle down, so the old speed and the held input
    // must both be dropped. The position is compared exactly, since not even a small drift is
    // allowed.
    car->gameObject()->GetComponent<Rigidbody>()->SetIsKinematic(true);
    Vector3 parked = car->transform().position();
    Runtime::Frames(2 * kSecond);
    EXPECT_EQ(car->transform().position(), parked);
    EXPECT_EQ(car->speed(), 0.0f);
}

class BikeTest : public VehicleTest {
protected:
    // There is no field under the bike: gravity pulls on it, and the controller has to hold its
    // centre at the water level.
    BikeController* Bike(Vector3 at = {0, 1, 0}) {
        BikeController* bike = Vehicle<BikeController>("JetSki", at, {1.2f, 0.8f, 3}, true);
        bike->waterLevel = 1;
        return bike;
    }
};

TEST_F(BikeTest, ForwardSpeedNeverPassesTheLimitTheGameSets) {
    struct Case {
        float limit;
        float expected;  // the top speed is 18
    };
    const Case cases[] = {{5, 5}, {100, 18}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        SetUp();
        BikeController* bike = Bike();
        bike->speedLimit = c.limit;
        bike->throttleInput = 1;
        float fastest = 0;
        for (int f = 0; f < 10 * kSecond; ++f) {
            Runtime::Frame();
            // Taken from the body every frame and in all directions, so a brief overshoot or a
            // vertical kick counts even when the final speed is right.
            fastest = std::max(fastest, bike->gameObject()->GetComponent<Rigidbody>()->velocity().magnitude());
        }
        EXPECT_NEAR(bike->speed(), c.expected, 0.01f);
        EXPECT_LE(fastest, c.expected + 0.05f);
    }
}

TEST_F(BikeTest, ALowerLimitHoldsAtOnceAndTheHigherOneComesBack) {
    BikeController* bike = Bike();
    bike->throttleInput = 1;
    Runtime::Frames(6 * kSecond);
    ASSERT_GT(bike->speed(), 15.0f);
    bike->speedLimit = 5;
    // A frame is shorter than the 0.02 s fixed step, so a single one might run no physics at all.
    // Two frames last 0.033 s and are sure to hold at least one step.
    Runtime::Frames(2);
    EXPECT_LE(bike->speed(), 5.0f);
    Runtime::Frames(2 * kSecond);
    EXPECT_NEAR(bike->speed(), 5.0f, 1e-4f);
    bike->speedLimit = 100;
    Runtime::Frames(kSecond);
    EXPECT_NEAR(bike->speed(), 10.0f, 0.3f);  // 5 m/s^2 from 5 m/s
}

TEST_F(BikeTest, SteersToAPointAheadAndRidesAtTheWaterLevel) {
    BikeController* bike = Bike({0, 0.4f, 0});  // dropped in a little low: it bobs up
    const Vector3 goal{25, 1, 70};
    bool reached = false;
    float worstHeight = 0;
    for (int f = 0; f < 20 * kSecond && !reached; ++f) {
        // What the jet-ski canvas would feed: full throttle, steer toward the goal.
        Vector3 to = goal - bike->transform().position();
        // Positive when the goal lies to the right, taken the short way round. Steering is full
        // from 15 degrees off and proportional below that, so 6 degrees give 0.4. At the start the
        // goal is about 20 degrees off, which means full right.
        float off = Mathf::DeltaAngle(Yaw(bike->gameObject()), std::atan2(to.x, to.z) * kRad2Deg);
        bike->steerInput = Mathf::Clamp(off / 15, -1, 1);
        bike->throttleInput = 1;
        Runtime::Frame();
        Vector3 p = bike->transform().position();
        // The first two seconds are skipped, since the bike starts 0.6 m under the water level and
        // needs time to settle.
        if (f > 2 * kSecond) worstHeight = std::max(worstHeight, std::fabs(p.y - bike->waterLevel));
        // The goal's own height is used for both points, so only the distance across the water
        // decides arrival.
        reached = Vector3::Distance({p.x, goal.y, p.z}, goal) < 2;
    }
    EXPECT_TRUE(reached) << "ended at " << bike->transform().position().x << ", " << bike->transform().position().z;
    EXPECT_LT(worstHeight, 0.02f);
}

TEST_F(BikeTest, TheHullStopsAtTheShoreAndTouchesIt) {
    // The shore: a static bank ahead, tagged as the game's ground.
    GameObject* bank = GameObject::Create("Bank");
    bank->SetTag("Ground");
    bank->transform().SetPosition({0, 1, 30});
    bank->AddComponent<BoxCollider>()->SetSize({40, 4, 10});
    BikeController* bike = Bike();
    auto* contacts = bike->gameObject()->AddComponent<GroundContacts>();
    bike->throttleInput = 1;
    Runtime::Frames(8 * kSecond);
    // The bank's near face is at 30 - 5 = 25 and the hull reaches 1.5 m ahead of its centre, so
    // the bike should rest near z = 23.5.
    EXPECT_LT(bike->transform().position().z, 25.0f);
    EXPECT_GT(bike->transform().position().z, 22.0f);
    EXPECT_NEAR(bike->transform().position().y, 1.0f, 0.05f);
    // One beginning and no end after seconds of pushing: the contact has to last, not flicker as
    // the hull presses on the bank.
    EXPECT_EQ(contacts->began, 1);
    EXPECT_EQ(contacts->ended, 0);

    bike->throttleInput = -1;  // back off into open water
    Runtime::Frames(2 * kSecond);
    EXPECT_EQ(contacts->ended, 1);
    EXPECT_LT(bike->transform().position().z, 22.0f);
}

}  // namespace
}  // namespace rw
