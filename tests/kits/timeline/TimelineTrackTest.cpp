// Tracks as data: reading files, refusing bad ones by file, line and field, and camera poses.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "kits/timeline/TimelineTrack.h"

namespace rw {
namespace {

// The name given to the parser is the one that error messages start with, which the expected texts
// below rely on.
TimelineTrack Read(const std::string& text) { return TimelineTrack::FromJson(Json::Parse(text, "cut.json")); }

TEST(TimelineTrackTest, ReadsEventsInTimeOrderKeepingWrittenOrderForTies) {
    // The times are written as 2, 1, 2, 1, so the reader has to sort them, and each time appears
    // twice with different kinds, so an unstable sort could swap a pair.
    TimelineTrack t = Read(R"({
        "name": "Ties", "duration": 5, "end": "CutScene_end",
        "events": [
            { "time": 2, "step": "ShowPlayerText" },
            { "time": 1, "object": "Ducks", "active": false },
            { "time": 2, "figure": "Father", "trigger": "Listen" },
            { "time": 1, "step": "BlackScreen" }
        ] })");
    // Stops the test on a wrong count, since the loop below indexes four events.
    ASSERT_EQ(t.events().size(), 4u);
    using K = TimelineTrack::EventKind;
    // What an event should hold after reading. A step has only a name, a switch has only a target,
    // and a trigger has both: the trigger's name and the figure it goes to.
    struct Want {
        float time;
        K kind;
        const char* name;
        const char* target;
    };
    const Want want[] = {{1, K::Activate, "", "Ducks"},
                         {1, K::Step, "BlackScreen", ""},
                         {2, K::Step, "ShowPlayerText", ""},
                         {2, K::Trigger, "Listen", "Father"}};
    for (size_t i = 0; i < 4; ++i) {
        const auto& e = t.events()[i];
        // Exact comparison is fine here because small whole numbers have exact float values.
        EXPECT_EQ(e.time, want[i].time) << i;
        EXPECT_EQ(e.kind, want[i].kind) << i;
        EXPECT_EQ(e.name, want[i].name) << i;
        EXPECT_EQ(e.target, want[i].target) << i;
    }
    EXPECT_FALSE(t.events()[0].active);
    EXPECT_EQ(t.endStep, "CutScene_end");
    // Validate reports the problem as text, so an empty result means a valid track.
    EXPECT_TRUE(t.Validate().empty());
}

TEST(TimelineTrackTest, BadFilesNameFileLineAndField) {
    struct Case {
        const char* text;
        const char* expected;  // the start of the DataError message
    };
    const Case cases[] = {
        {"{\n\"duration\": 3\n}", "cut.json:1: field name: missing"},
        {"{\n\"name\": \"A\",\n\"duration\": -1\n}", "cut.json:3: field duration: must be 0 or more"},
        {"{\n\"name\": \"A\", \"duration\": 3,\n\"events\": [\n{ \"time\": 4, \"step\": \"S\" }\n]\n}",
         "cut.json:4: field events[0].time: time 4"},
        {"{\n\"name\": \"A\", \"duration\": 3,\n\"events\": [\n{ \"time\": 1 },\n{ \"time\": 1, \"step\": \"S\", "
         "\"object\": \"O\" }\n]\n}",
         "cut.json:4: field events[0]: an event has exactly one of"},
        {"{\n\"name\": \"A\", \"duration\": 3,\n\"events\": [\n{ \"time\": 1, \"stpe\": \"S\" }\n]\n}",
         "cut.json:4: field events[0]"},
        {"{\n\"name\": \"A\", \"duration\": 3,\n\"events\": [\n{ \"time\": 1,\n\"trigger\": \"Talk\" }\n]\n}",
         "cut.json:4: field events[0].figure: missing"},
        {"{\n\"name\": \"A\", \"duration\": 3,\n\"events\": [ { \"time\": 1, \"object\": \"O\",\n\"active\": 1 } ]\n}",
         "cut.json:4: field events[0].active: expected true or false"},
        {"{ \"name\": \"A\", \"duration\": 3,\n\"camera\": { \"object\": \"C\", \"keys\": [\n{ \"time\": 1, "
         "\"position\": [0, 0, 0] },\n"
         "{ \"time\": 1, \"position\": [1, 0, 0] } ] } }",
         "cut.json:4: field camera.keys[1].time: must be later than the key before"},
        {"{ \"name\": \"A\", \"duration\": 3,\n\"camera\": { \"object\": \"C\", \"keys\": [\n{ \"time\": "
         "0,\n\"position\": [0, 0] } ] } }",
         "cut.json:4: field camera.keys[0].position: expected [x, y, z]"},
        {"{ \"name\": \"A\", \"duration\": 3,\n\"camera\": { \"keys\": [] } }",
         "cut.json:2: field camera.object: missing"},
        {"{ \"name\": \"A\", \"duration\": 3, \"end\": \"\" }", "cut.json:1: field end: must not be empty"},
        {"{ \"name\": \"A\", \"duration\": 3,\n\"speed\": 2 }", "cut.json:2: field speed: unknown field \"speed\""},
        {"{ \"name\": \"A\",\n\"duration\": 3 ", "cut.json:2: "},
    };
    for (const Case& c : cases) {
        // Adds the input to any failure message, as the cases share the same assertions.
        SCOPED_TRACE(c.text);
        try {
            Read(c.text);
            // Reached only when Read didn't throw, which means a bad file was accepted.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix and leaves the rest of the message free.
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
    }
}

TEST(TimelineTrackTest, LoadFileNamesTheFileAndReadsTheExample) {
    // Depends on the shipped example having at least one event and one camera key; emptying either
    // makes this test fail.
    TimelineTrack t = TimelineTrack::LoadFile(Application::DataPath("cutscenes/example.json"));
    EXPECT_TRUE(t.Validate().empty());
    EXPECT_FALSE(t.events().empty());
    EXPECT_FALSE(t.cameraKeys.empty());
    try {
        TimelineTrack::LoadFile(Application::DataPath("cutscenes/absent.json"));
        ADD_FAILURE() << "loaded a missing file";
    } catch (const DataError& e) {
        // Only the file's name is required, so the message may give the path in any form.
        EXPECT_NE(std::string(e.what()).find("absent.json"), std::string::npos) << e.what();
    }
}

TEST(TimelineTrackTest, CameraPoseInterpolatesBetweenKeysAndHoldsOutside) {
    TimelineTrack t;
    t.duration = 4;
    t.cameraObject = "Cam";
    // The keys lie at 1 and 3 within a duration of 4, which leaves time on both sides to check
    // that the pose is held.
    t.AddCameraKey(1, {0, 0, 0}, Quaternion::identity());
    t.AddCameraKey(3, {10, 2, 0}, Quaternion::Euler(0, 90, 0));
    struct Case {
        float time, x, y, yaw;
    };
    // At 1.5 a quarter of the span from 1 to 3 has passed: x is 10 * 0.25 = 2.5, y is 2 * 0.25 =
    // 0.5 and the yaw is 90 * 0.25 = 22.5. Times 0 and 4 take the nearest key's pose.
    const Case cases[] = {{0, 0, 0, 0},  {1, 0, 0, 0},   {1.5f, 2.5f, 0.5f, 22.5f},
                          {2, 5, 1, 45}, {3, 10, 2, 90}, {4, 10, 2, 90}};
    for (const Case& c : cases) {
        Vector3 p;
        Quaternion r;
        t.CameraPose(c.time, p, r);
        EXPECT_NEAR(p.x, c.x, 1e-4f) << c.time;
        EXPECT_NEAR(p.y, c.y, 1e-4f) << c.time;
        EXPECT_NEAR(r.eulerAngles().y, c.yaw, 0.05f) << c.time;
    }
}

TEST(TimelineTrackTest, ValidateRefusesWhatCodeCanGetWrong) {
    // A fragment of the expected message with the function that spoils a track. The lambdas
    // capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* what;
        void (*build)(TimelineTrack&);
    };
    const Case cases[] = {
        {"outside", [](TimelineTrack& t) { t.AddStep(6, "Late"); }},
        {"no name", [](TimelineTrack& t) { t.AddStep(1, ""); }},
        {"names no object", [](TimelineTrack& t) { t.AddTrigger(1, "", "Talk"); }},
        {"without a camera object", [](TimelineTrack& t) { t.AddCameraKey(0, {}, {}); }},
        {"not later",
         [](TimelineTrack& t) {
             // Set so that the order of the keys is the only fault; without it the track would
             // also lack its camera object.
             t.cameraObject = "Cam";
             t.AddCameraKey(2, {}, {});
             t.AddCameraKey(1, {}, {});
         }},
    };
    for (const Case& c : cases) {
        TimelineTrack t;
        // Set before build runs, and the reason a step at 6 is outside the track.
        t.duration = 5;
        // The Add methods take bad values without complaint; the fault shows up only when Validate
        // is called.
        c.build(t);
        EXPECT_NE(t.Validate().find(c.what), std::string::npos) << c.what << ": " << t.Validate();
    }
}

}  // namespace
}  // namespace rw
