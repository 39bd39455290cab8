// The story's data files: what the game ships parses, and bad data is refused with file, line and field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/story/CutSceneFile.h"
#include "content/story/StoryContent.h"
#include "content/story/StoryData.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"

namespace rw {
namespace {

// Rides are checked at their exact count: ten levels are covered and an eleventh is not, so adding
// or dropping a ride in the shipped file fails one of the two RequireRides calls. Each ride is
// then checked on its own, so the failure message carries its level.
TEST(StoryData, TheShippedStoryLoadsWithARideForEveryBirdsHuntingLevel) {
    StoryContent story = StoryContent::Load();
    ASSERT_EQ(story.cutScenes().size(), 8u);
    EXPECT_NO_THROW(story.RequireRides(10));
    EXPECT_THROW(story.RequireRides(11), DataError);
    for (const BoatRide& ride : story.data().boatRides) {
        SCOPED_TRACE(ride.level);
        EXPECT_FALSE(ride.checkpoints.empty());
        // The basin starts at the gate, so a boat that has passed the gate is already in it.
        Vector3 half = ride.basin.size * 0.5f;
        // The basin's position is taken as its centre, so the destination lies inside when it is
        // no further off than half the size on x and on z. A basin 40 m wide allows 20 m either
        // way. Height is left out of the check.
        Vector3 d = ride.destination.position - ride.basin.position;
        EXPECT_LE(std::abs(d.x), half.x);
        EXPECT_LE(std::abs(d.z), half.z);
    }
}

// Each case spoils one spot of a document known to be good and expects a DataError that names the
// file, the line and the path of the field.
TEST(StoryData, BadFieldsAreNamedWithTheirLine) {
    struct Case {
        const char* edit;
        const char* from;
        const char* to;
        const char* message;
    };
    const std::string good = R"({
  "conversation": { "fatherIcon": "f", "playerIcon": "p", "typeSeconds": 0.04 },
  "blackScreenSeconds": 2,
  "cutScenes": [ { "index": 6, "file": "cutscene6.json",
    "player": { "position": [0, 0, 0] }, "father": { "position": [1, 0, 0] }, "dog": { "position": [2, 0, 0] } } ],
  "boat": { "size": [2, 1, 5], "mass": 800, "waterLevel": 0, "maxSpeed": 14 },
  "jetskiCamera": { "distance": 9, "height": 3, "angle": 12 },
  "boatRides": []
})";
    // The unedited text has to parse first, or a case could be refused for something other than
    // its own edit.
    ASSERT_NO_THROW(StoryData::Parse(good, "story.json"));
    // The misspelt key is reported as it is written in the file, and a list element by its
    // position, as in cutScenes[0]. The index runs from 0 to 7, so 9 is refused, and a file name
    // that climbs out of its folder is refused on the field that holds it.
    for (Case c :
         {Case{"typo", "\"typeSeconds\"", "\"typeSecond\"", "story.json:2: field conversation.typeSecond"},
          Case{"zero", "\"mass\": 800", "\"mass\": 0", "story.json:6: field boat.mass: must be above 0"},
          Case{"index", "\"index\": 6", "\"index\": 9", "story.json:4: field cutScenes[0].index: must be from 0 to 7"},
          Case{"escape", "cutscene6.json", "../../etc/passwd", "story.json:4: field cutScenes[0].file"}}) {
        SCOPED_TRACE(c.edit);
        std::string text = good;
        // Only the first match is replaced, and no replacement holds a line break, so the line
        // numbers stay put. A `from` that is not in the text makes replace throw
        // std::out_of_range, which the catch below does not take, so a stale case fails the test.
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        try {
            StoryData::Parse(text, "story.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            // A case may give just the start of the message, as the last one does, since the text
            // is searched for and not compared whole.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(CutSceneFileTest, AStepWithoutItsLineOrAnEndThatWouldSetTheLevelUpAgainIsRefused) {
    // The track has one father step and one player step, so every talk must bring exactly one line
    // for each. ExcitedPlayerText counts as a player line just as ShowPlayerText does.
    const std::string track = R"("track": { "name": "T", "duration": 4, "end": "CutScene_end",
        "events": [ { "time": 1, "step": "ShowFatherText" }, { "time": 2, "step": "ExcitedPlayerText" } ] })";
    struct Case {
        const char* rest;
        // The same text with LevelComplete false is accepted when this is true and refused when it
        // is false, unless NextCutScene names a follower.
        bool mayStartLevel;
        const char* message;
    };
    for (Case c :
         {Case{R"("PlayerText": ["a"], "FatherText": ["b"], "LevelComplete": true)", false, ""},
          Case{R"("PlayerText": ["a"], "FatherText": ["b"], "LevelComplete": false)", true, ""},
          Case{R"("PlayerText": [], "FatherText": ["b"], "LevelComplete": true)", false,
               "field PlayerText: the track speaks 1 player lines, 0 are given"},
          Case{R"("PlayerText": ["a"], "FatherText": ["b"], "LevelComplete": false)", false,
               "field LevelComplete: a cut-scene that neither completes"},
          Case{R"("PlayerText": ["a"], "FatherText": ["b"], "LevelComplete": false, "NextCutScene": "X")", false, ""},
          // Further talks for the same track: each speaks its every step, for a quarry named right.
          Case{R"("PlayerText": ["a"], "FatherText": ["b"], "LevelComplete": true, "for": "ducks",
                           "talks": [ { "for": "bottles", "PlayerText": ["c"], "FatherText": ["d"] } ])",
               false, ""},
          Case{R"("PlayerText": ["a"], "FatherText": ["b"], "LevelComplete": true,
                           "talks": [ { "for": "bottles", "PlayerText": [], "FatherText": ["d"] } ])",
               false, "field talks[0].PlayerText: the track speaks 1 player lines, 0 are given"},
          Case{R"("PlayerText": ["a"], "FatherText": ["b"], "LevelComplete": true,
                           "talks": [ { "for": "geese", "PlayerText": ["c"], "FatherText": ["d"] } ])",
               false, "field talks[0].for: must be \"ducks\" or \"bottles\""},
          Case{R"("PlayerText": ["a"], "FatherText": ["b"], "LevelComplete": true,
                           "talks": [ { "PlayerText": ["c"], "FatherText": ["d"] } ])",
               false, "field talks[0].for"},
          Case{R"("PlayerText": ["a"], "FatherText": ["b"], "LevelComplete": true, "for": "deer")", false,
               "field for: must be"}}) {
        SCOPED_TRACE(c.rest);
        std::string text = "{" + track + ", " + c.rest + "}";
        // An empty message marks a text that must be accepted; the others must throw.
        if (std::string(c.message).empty()) {
            EXPECT_NO_THROW(CutSceneFile::Parse(text, "c.json", c.mayStartLevel));
            continue;
        }
        try {
            CutSceneFile::Parse(text, "c.json", c.mayStartLevel);
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// The talks of one quarry come in turn, level after level of it; a quarry no talk suits hears the
// top-level lines.
TEST(CutSceneFileTest, EachLevelOfAQuarryTakesTheNextTalkForIt) {
    // The top-level lines are marked for ducks, so they count as the first duck talk, ahead of
    // those in "talks". That gives ducks p0 and p1, and bottles pb0 and pb1, each in file order.
    const std::string text = R"({ "track": { "name": "T", "duration": 4, "end": "CutScene_end",
        "events": [ { "time": 1, "step": "ShowFatherText" }, { "time": 2, "step": "ShowPlayerText" } ] },
        "PlayerText": ["p0"], "FatherText": ["f0"], "LevelComplete": true, "for": "ducks",
        "talks": [ { "for": "bottles", "PlayerText": ["pb0"], "FatherText": ["fb0"] },
                   { "for": "ducks", "PlayerText": ["p1"], "FatherText": ["f1"] },
                   { "for": "bottles", "PlayerText": ["pb1"], "FatherText": ["fb1"] } ] })";
    struct Case {
        const char* quarry;
        int ordinal;
        const char *player, *father;
    };
    // Past the last suitable talk the turn starts over: with two talks each, ducks 2 is back at p0
    // and bottles 4 at pb0.
    for (Case c :
         {Case{"ducks", 0, "p0", "f0"}, Case{"ducks", 1, "p1", "f1"}, Case{"ducks", 2, "p0", "f0"},
          Case{"bottles", 0, "pb0", "fb0"}, Case{"bottles", 1, "pb1", "fb1"}, Case{"bottles", 4, "pb0", "fb0"}}) {
        SCOPED_TRACE(std::string(c.quarry) + " " + std::to_string(c.ordinal));
        // Parsed afresh for each case, because ChooseTalk puts the chosen lines in PlayerText and
        // FatherText.
        CutSceneFile f = CutSceneFile::Parse(text, "c.json", false);
        f.ChooseTalk(c.quarry, c.ordinal);
        EXPECT_EQ(f.PlayerText, std::vector<std::string>{c.player});
        EXPECT_EQ(f.FatherText, std::vector<std::string>{c.father});
    }
    // Here the top-level lines name no quarry and the one talk is for ducks. Bottles therefore
    // find nothing to take turns with, and ordinal 3 must still give p0.
    const std::string plain = R"({ "track": { "name": "T", "duration": 4, "end": "CutScene_end",
        "events": [ { "time": 1, "step": "ShowFatherText" }, { "time": 2, "step": "ShowPlayerText" } ] },
        "PlayerText": ["p0"], "FatherText": ["f0"], "LevelComplete": true,
        "talks": [ { "for": "ducks", "PlayerText": ["p1"], "FatherText": ["f1"] } ] })";
    CutSceneFile f = CutSceneFile::Parse(plain, "c.json", false);
    f.ChooseTalk("bottles", 3);
    EXPECT_EQ(f.PlayerText, std::vector<std::string>{"p0"});
}

}  // namespace
}  // namespace rw
