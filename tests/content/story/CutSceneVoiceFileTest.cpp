// The cut-scene voices' data: every language the game speaks has a voice for both speakers (that
// the synthesiser knows them is checked where the build records them), and bad fields are refused with file, line and field.
#include <gtest/gtest.h>

#include <string>

#include "content/story/CutSceneVoiceFile.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"

namespace rw {
namespace {

TEST(CutSceneVoiceFile, EveryLanguageOfTheGameSpeaksInBothVoices) {
    const CutSceneVoiceTable table = CutSceneVoiceFile::Load(Application::DataPath("story/voices.json"));
    const Json languages = Json::ParseFile(Application::DataPath("languages.json"));
    // The exact count keeps the loop from passing on an empty or shortened list; adding a language
    // means changing it here.
    ASSERT_EQ(languages["languages"].size(), 8u);
    for (const Json& language : languages["languages"].items()) {
        const std::string& code = language["code"].asString();
        SCOPED_TRACE(code);
        // Both maps are asserted first because at() throws for a code that is absent.
        ASSERT_TRUE(table.father.count(code) && table.player.count(code));
        EXPECT_FALSE(table.father.at(code).language.empty());
    }
}

TEST(CutSceneVoiceFile, BadFieldsAreNamedWithTheirLine) {
    const std::string good = R"({
  "speakers": {
    "father": { "variant": "m3", "pitch": 28, "rate": 150 },
    "player": { "variant": "m1", "pitch": 92, "peak": 0.7 }
  },
  "languages": {
    "en": { "voice": "en", "player": { "rate": 160 } }
  }
})";
    const CutSceneVoiceTable t = CutSceneVoiceFile::Parse(good, "voices.json");
    EXPECT_EQ(t.father.at("en").language, "en");
    EXPECT_EQ(t.father.at("en").pitch, 28);
    // The player has no rate of its own, so 160 comes from the "en" entry, while variant m1 is
    // carried over from the speaker.
    EXPECT_EQ(t.player.at("en").rate, 160) << "a language's change";
    EXPECT_EQ(t.player.at("en").variant, "m1") << "the speaker's own otherwise";
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Each case spoils one field of the good text without adding a line. The last one misspells a
    // key: it must be refused under its own name and not ignored.
    for (Case c :
         {Case{"\"pitch\": 28", "\"pitch\": 101", "voices.json:3: field speakers.father.pitch"},
          Case{"\"rate\": 150", "\"rate\": 20", "voices.json:3: field speakers.father.rate"},
          Case{"\"peak\": 0.7", "\"peak\": 0", "voices.json:4: field speakers.player.peak"},
          Case{"\"voice\": \"en\"", "\"voice\": \"\"", "voices.json:7: field languages.en.voice"},
          Case{"\"variant\": \"m1\"", "\"variante\": \"m1\"", "voices.json:4: field speakers.player.variante"}}) {
        SCOPED_TRACE(c.to);
        std::string text = good;
        // The text to replace must occur in the good sample exactly as written; if it is not
        // found, replace throws out_of_range outside the try and the test fails.
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        try {
            CutSceneVoiceFile::Parse(text, "voices.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace rw
