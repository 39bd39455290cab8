// reedwater-voices DATA_DIR OUT_DIR [--espeak PROGRAM] [--jobs N]
// Records the cut-scene lines of DATA_DIR in every language with a voice (data/story/voices.json)
// into OUT_DIR/<code>/, with the espeak-ng program. Run by the build; exits 1 when a data file is
// damaged or a line could not be recorded.
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/voices/VoiceRenderer.h"
#include "content/story/CutSceneLines.h"
#include "content/story/StoryContent.h"
#include "engine/core/Json.h"
#include "kits/localization/Localization.h"

// Builds the list of lines to record from the story data, the voice table and the translations,
// then hands it to the renderer. Localization must be loaded before the language codes are read,
// and their order matters: a code's position in the list is the index used to translate into that
// language. Wrong arguments exit with 2 before anything is loaded, while a DataError or failed
// recordings exit with 1.
int main(int argc, char** argv) {
    using namespace rw;
    std::vector<std::string> positional;
    std::string program = "espeak-ng";
    // hardware_concurrency may report 0 when the count is unknown, hence the floor of one worker.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value fails this test and is reported below as unknown.
        if (a == "--espeak" && i + 1 < argc) {
            program = argv[++i];
        } else if (a == "--jobs" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, which becomes one worker.
            jobs = std::max(1, std::atoi(argv[++i]));
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "reedwater-voices: unknown option " << a << "\n";
            return 2;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) {
        std::cerr << "usage: reedwater-voices DATA_DIR OUT_DIR [--espeak PROGRAM] [--jobs N]\n";
        return 2;
    }
    const std::string& data = positional[0];
    try {
        const StoryContent story = StoryContent::Load(data);
        const CutSceneVoiceTable voices = CutSceneVoiceFile::Load(data + "/story/voices.json");
        loc::Localization::Load(data + "/languages.json", data + "/locale");
        std::vector<std::string> codes;
        for (const auto& language : loc::Localization::Languages()) codes.push_back(language.code);
        const std::vector<VoiceJob> list = VoiceRenderer::Jobs(
            CutSceneLines::Of(story), voices, codes,
            [](int index, const std::string& text) { return loc::Localization::TranslateIn(index, text); });
        // The count covers only this run's attempts; lines kept from an earlier run are not among
        // the failures.
        const int failed = VoiceRenderer(EspeakProgram(program), positional[1]).Run(list, jobs);
        if (failed > 0) {
            std::cerr << "reedwater-voices: " << failed << " of " << list.size() << " lines could not be recorded\n";
            return 1;
        }
        std::cout << "reedwater-voices: " << list.size() << " lines in " << codes.size() << " languages\n";
    } catch (const DataError& e) {
        std::cerr << "reedwater-voices: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
