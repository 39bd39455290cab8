// The tutorial car's controls and the vehicles' engines: each way of driving (pedals, keys, stick,
// pad triggers) reaches the car, letting go of the canvas lets go of the car, and the engine's note
// rises with the speed and stops with the vehicle's parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/SoundArt.h"
#include "content/story/CarControls.h"
#include "content/story/EngineSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "kits/vehicles/CarController.h"
#include "tests/support/SceneKit.h"
#include "tests/support/SceneTest.h"

namespace rw::test {
namespace {

// The world is made after the scene's own set-up and released only after the scene's own
// tear-down, so a physics world still exists while the base class is taking things down.
class VehicleControls : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        world_ = std::make_unique<PhysicsWorld>();
    }
    void TearDown() override {
        SceneTest::TearDown();
        world_.reset();
    }
    std::unique_ptr<PhysicsWorld> world_;
};

// The car and canvas are rebuilt for each row, the input is applied, and the controller's three
// inputs are read while the canvas is on and again just after it goes off.
TEST_F(VehicleControls, EveryWayOfDrivingReachesTheCarAndLettingGoOfTheCanvasStopsIt) {
    struct Case {
        std::vector<const char*> buttons;
        const char* axis;
        float value;
        float throttle, brake, steer;
    };
    // The last three numbers are the expected throttle, brake and steer. One stick axis serves two
    // of them by its sign: 0.6 gives throttle 0.6 and no brake, -0.5 gives brake 0.5 and no
    // throttle. Both steering buttons together cancel to 0.
    const Case cases[] = {
        {{"Accelerate"}, nullptr, 0, 1, 0, 0},
        {{"Forward"}, nullptr, 0, 1, 0, 0},
        {{"Brake"}, nullptr, 0, 0, 1, 0},
        {{"Back"}, nullptr, 0, 0, 1, 0},
        {{"Steer Left"}, nullptr, 0, 0, 0, -1},
        {{"Right"}, nullptr, 0, 0, 0, 1},
        {{}, "Joystick Move Y", 0.6f, 0.6f, 0, 0},
        {{}, "Joystick Move Y", -0.5f, 0, 0.5f, 0},
        {{}, "Xbox R Trigger", 0.8f, 0.8f, 0, 0},
        {{}, "Xbox L Trigger", 0.7f, 0, 0.7f, 0},
        {{"Steer Left", "Steer Right"}, nullptr, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons.empty() ? c.axis : c.buttons.front());
        // gtest runs SetUp and TearDown once around the whole loop, so each row swaps in a fresh
        // scene and world by hand. The calls still pair up, and no earlier car or canvas takes
        // part.
        TearDown();
        SetUp();
        GameObject* car = Obj("Jeep");
        auto* controller = car->AddComponent<CarController>();
        GameObject* canvas = Obj("RccCanvas");
        canvas->AddComponent<CarControls>()->vehicle = controller;
        for (const char* b : c.buttons) Input::Press(b);
        if (c.axis) Input::SetScriptAxis(c.axis, c.value);
        // Three frames are 0.05 s, and the full value must have arrived by then, to within 1e-4.
        Runtime::Frames(3);
        EXPECT_NEAR(controller->throttleInput, c.throttle, 1e-4f);
        EXPECT_NEAR(controller->brakeInput, c.brake, 1e-4f);
        EXPECT_NEAR(controller->steerInput, c.steer, 1e-4f);
        // No frame runs between this and the check, so the release has to happen in the switching
        // off itself, with the button or stick still held.
        canvas->SetActive(false);
        // A row moves at most one of the three inputs, so a value left over cannot be hidden by
        // another of opposite sign.
        EXPECT_EQ(controller->throttleInput + controller->brakeInput + controller->steerInput, 0);
        // Input is set through static calls, not on the scene's objects, so the row undoes what it
        // pressed before the next one starts.
        for (const char* b : c.buttons) Input::Release(b);
        if (c.axis) Input::SetScriptAxis(c.axis, 0);
    }
}

TEST_F(VehicleControls, TheEngineRisesWithTheSpeedAndStopsWithTheVehiclesParts) {
    GameObject* car = Obj("Jeep");
    car->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
    auto* body = car->AddComponent<Rigidbody>();
    // Falling would add speed of its own; without gravity the body has just the velocity set
    // below, and stands still for the idle reading.
    body->SetUseGravity(false);
    // Created switched off, so that the clip, the body and the top speed are in place before the
    // sound first wakes.
    GameObject* engine = Obj("Engine", car, false);
    auto* source = engine->AddComponent<AudioSource>();
    source->clip = SoundArt::Get("EngineCar");
    auto* sound = engine->AddComponent<EngineSound>();
    sound->vehicle = body;
    sound->topSpeed = 10;

    engine->SetActive(true);
    Runtime::Frame();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    const float idle = source->pitch, quiet = source->volume;
    EXPECT_FLOAT_EQ(idle, sound->idlePitch);

    // Half the top speed of 10. The checks ask only for a higher and louder note than at idle,
    // which leaves the shape of the curve free.
    body->SetVelocity({0, 0, 5});
    Runtime::Frame();
    const float half = source->pitch;
    EXPECT_GT(half, idle);
    EXPECT_GT(source->volume, quiet);
    body->SetVelocity({0, 0, 30});  // past the top speed it holds the top note
    Runtime::Frame();
    // At 30 the speed is three times the top speed, so a pitch scaled without a limit would
    // overshoot topPitch.
    EXPECT_FLOAT_EQ(source->pitch, sound->topPitch);

    engine->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace rw::test
