/*
 * Checks the path from raw input to the named buttons and axes that game code reads. Input comes
 * from scripts, numbered sources and devices, and bindings map device names onto controls. Values
 * fed between frames show up once the next frame has run, so the tests feed, step and then read.
 * Many results are written as a string with one letter a frame, which makes the order of edges
 * easy to compare.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "InputTestSupport.h"
#include "engine/core/Json.h"

namespace rw::test {
namespace {

// Steps frames; before frame i runs `feed(i)`, after it records the edges of `name`.
std::string StepFrames(const std::string& name, int frames, const std::function<void(int)>& feed) {
    // The feed must come before the frame, since the edges read afterwards belong to the frame
    // just run.
    std::string out;
    for (int i = 0; i < frames; ++i) {
        feed(i);
        Runtime::Frame();
        out += InputTest::Edges(name);
    }
    return out;
}

TEST_F(InputTest, EdgesReportOnExactlyOneFrameEach) {
    InputBindings keys;
    keys.AddButton("Space", "Jump");
    Input::SetBindings(keys);
    struct Source {
        const char* what;
        // The third source keeps its id in a static made on the first call, so the press and the
        // release name the same source.
        std::function<void(bool)> set;
    } sources[] = {
        {"script", [](bool down) { down ? Input::Press("Jump") : Input::Release("Jump"); }},
        {"key", [](bool down) { Input::DeviceButton("Space", down); }},
        {"source", [](bool down) { static int s = Input::NewSource(); Input::SetButton("Jump", s, down); }},
    };
    for (const Source& s : sources) {
        SCOPED_TRACE(s.what);
        // Press at frame 1, repeats at 2 and 3, release at 5. Down and up each show in a single
        // frame, with held frames between them. Each round ends released, so the next one starts
        // from rest.
        std::string seen = StepFrames("Jump", 8, [&](int i) {
            if (i == 1) s.set(true);
            if (i == 2 || i == 3) s.set(true);  // repeats change nothing
            if (i == 5) s.set(false);
        });
        EXPECT_EQ(seen, "-dhhhu--");
    }
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameIsHeldForOneFrame) {
    // Both calls come before frame 1 runs, yet the press is not lost: down shows in frame 1 and up
    // is put off to frame 2.
    std::string seen = StepFrames("Fire", 5, [](int i) {
        if (i == 1) {
            Input::Press("Fire");
            Input::Release("Fire");
        }
    });
    EXPECT_EQ(seen, "-du--");
}

TEST_F(InputTest, AButtonStaysHeldWhileAnySourceHoldsIt) {
    Input::SourceId pad = Input::NewSource();
    // The script holds the button until frame 2 and the pad from frame 1 to frame 4. Up comes only
    // when the last holder lets go, at frame 4.
    std::string seen = StepFrames("Fire", 6, [&](int i) {
        if (i == 0) Input::Press("Fire");
        if (i == 1) Input::SetButton("Fire", pad, true);
        if (i == 2) Input::Release("Fire");
        if (i == 4) Input::ReleaseSource(pad);
    });
    EXPECT_EQ(seen, "dhhhu-");
}

TEST_F(InputTest, TheSmoothedAxisMovesAtItsRateAndReachesTheRawValue) {
    Input::SetScriptAxis("Joystick Move X", 1);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 1);
    // At 3 per second one frame moves the value by 0.05, while the raw value jumps straight to 1.
    EXPECT_NEAR(Input::GetAxis("Joystick Move X"), Input::kDefaultAxisRate / 60, 1e-6f);
    float last = Input::GetAxis("Joystick Move X");
    Runtime::Frames(17);  // 18 frames at 3 per second: 0.9
    EXPECT_GT(Input::GetAxis("Joystick Move X"), last);
    EXPECT_NEAR(Input::GetAxis("Joystick Move X"), 0.9f, 1e-4f);
    // 21 steps of 0.05 would give 1.05, so the exact 1 shows that the value stops at the raw one.
    Runtime::Frames(3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Joystick Move X"), 1);
    // Back to rest the same way.
    Input::SetScriptAxis("Joystick Move X", 0);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 0);
    EXPECT_GT(Input::GetAxis("Joystick Move X"), 0);
    // 22 steps in all would pass zero by 0.1; the value must stop there and not swing below.
    Runtime::Frames(21);
    EXPECT_FLOAT_EQ(Input::GetAxis("Joystick Move X"), 0);
}

TEST_F(InputTest, AnInfiniteRateFollowsTheRawValueAtOnce) {
    Input::SetAxisRate("Mouse X", std::numeric_limits<float>::infinity());
    Input::SetScriptAxis("Mouse X", -0.4f);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -0.4f);
}

TEST_F(InputTest, TheLargestContributionWinsAndDeltasLastOneFrame) {
    Input::SourceId stick = Input::NewSource();
    Input::SetAxis("Joystick Move Y", stick, 0.3f);
    // Largest means by size, not by sign: -0.8 beats 0.3 and keeps its sign. Once the script lets
    // go, the stick's 0.3 is still there.
    Input::SetScriptAxis("Joystick Move Y", -0.8f);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move Y"), -0.8f);
    Input::SetScriptAxis("Joystick Move Y", 0);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move Y"), 0.3f);

    // Deltas within a frame add up, 2 + 0.5, and the next frame starts again from zero.
    Input::AddAxisDelta("Mouse X", 2);
    Input::AddAxisDelta("Mouse X", 0.5f);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 2.5f);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0);
}

TEST_F(InputTest, BindingsMapKeysMouseAndGamepadOntoControls) {
    Json doc = Json::Parse(R"({"bindings": [
        {"input": "W", "button": "Forward"},
        {"input": "A", "axis": "Joystick Move X", "value": -1},
        {"input": "D", "axis": "Joystick Move X", "value": 1},
        {"input": "Mouse X", "axis": "Mouse X", "scale": 0.5},
        {"input": "Gamepad Right Trigger", "axis": "Xbox R Trigger"},
        {"input": "Gamepad Right Trigger", "button": "Fire", "threshold": 0.6}
    ]})", "bindings.json");
    Input::SetBindings(InputBindings::FromJson(doc));
    Input::DeviceButton("W", true);
    Input::DeviceButton("A", true);
    // Scaled by its binding: 8 * 0.5 = 4. The trigger feeds two controls at once, an axis with its
    // plain 0.7 and a button that is pressed because 0.7 is over the 0.6 threshold.
    Input::DeviceDelta("Mouse X", 8);
    Input::DeviceAxis("Gamepad Right Trigger", 0.7f);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButtonDown("Forward"));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), -1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 4);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Xbox R Trigger"), 0.7f);
    EXPECT_TRUE(Input::GetButton("Fire"));
    Input::DeviceButton("A", false);
    // Still partly pulled, but 0.5 is under the threshold, so the button goes up.
    Input::DeviceAxis("Gamepad Right Trigger", 0.5f);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 0);
    EXPECT_TRUE(Input::GetButtonUp("Fire"));
    EXPECT_TRUE(Input::GetButton("Forward"));
    // New bindings let go of what the old ones held.
    Input::SetBindings({});
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButtonUp("Forward"));
}

TEST_F(InputTest, ABadBindingNamesTheFileLineAndField) {
    // The line breaks inside each text put the bad value on a known line, which the message must
    // name. A message here is just a part of the full error text.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"{\"bindings\": [\n{\"input\": \"W\"}]}", "bindings.json:2: field bindings[0]: needs exactly one of"},
        {"{\"bindings\": [\n{\"input\": \"W\",\n\"button\": 3}]}", "bindings.json:3: field bindings[0].button"},
        {"{\"binds\": []}", "bindings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            InputBindings::FromJson(Json::Parse(c.text, "bindings.json"));
            // Reached only when parsing and binding raise no error, which fails the case.
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace rw::test
