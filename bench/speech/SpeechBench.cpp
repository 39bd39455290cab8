// What the cut-scene voices cost at start-up: every line of every shipped cut-scene, translated,
// synthesised in both speakers' voices on the batch's worker thread, per language of the game.
// Counters: lines, seconds of speech made, and speech seconds per wall second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/story/CutSceneVoiceFile.h"
#include "content/story/StoryContent.h"
#include "engine/platform/Application.h"
#include "kits/localization/Localization.h"
#include "kits/speech/SpeechBatch.h"

namespace rw {
namespace {

std::vector<SpeechRequest> Requests(int language) {
    static const StoryContent story = StoryContent::Load();
    static const CutSceneVoiceTable voices = CutSceneVoiceFile::Load(Application::DataPath("story/voices.json"));
    if (!loc::Localization::loaded())
        loc::Localization::Load(Application::DataPath("languages.json"), Application::DataPath("locale"));
    const std::string code = loc::Localization::Languages()[static_cast<size_t>(language)].code;
    std::vector<SpeechRequest> out;
    for (const auto& [index, file] : story.cutScenes()) {
        for (const std::string& line : file.FatherText)
            out.push_back({loc::Localization::TranslateIn(language, line), voices.father.at(code), "Father"});
        for (const std::string& line : file.PlayerText)
            out.push_back({loc::Localization::TranslateIn(language, line), voices.player.at(code), "Player"});
    }
    return out;
}

void BM_CutSceneLinesOfALanguage(benchmark::State& state) {
    const int language = static_cast<int>(state.range(0));
    const std::vector<SpeechRequest> requests = Requests(language);
    double speech = 0;
    for (auto _ : state) {
        SpeechBatch batch(requests);
        batch.Wait();
        speech = 0;
        for (size_t i = 0; i < batch.size(); ++i)
            if (AudioClipPtr c = batch.clip(i)) speech += c->length();
    }
    state.SetLabel(loc::Localization::Languages()[static_cast<size_t>(language)].code);
    state.counters["lines"] = static_cast<double>(requests.size());
    state.counters["speech_s"] = speech;
    state.counters["speech_per_s"] = benchmark::Counter(speech, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CutSceneLinesOfALanguage)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rw
