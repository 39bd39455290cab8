// What the cut-scene voices cost at a level's start: every line of every shipped cut-scene, as
// recorded by the build in one language, read and decoded on the batch's worker thread.
// Counters: lines, seconds of speech, and speech seconds per wall second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/story/CutSceneLines.h"
#include "content/story/StoryContent.h"
#include "engine/platform/Application.h"
#include "kits/localization/Localization.h"
#include "kits/speech/SpeechBatch.h"

namespace rw {
namespace {

std::vector<SpeechRequest> Requests(int language) {
    static const StoryContent story = StoryContent::Load();
    if (!loc::Localization::loaded())
        loc::Localization::Load(Application::DataPath("languages.json"), Application::DataPath("locale"));
    const std::string code = loc::Localization::Languages()[static_cast<size_t>(language)].code;
    std::vector<SpeechRequest> out;
    for (const CutSceneVoice::Line& line : CutSceneLines::Of(story)) {
        const std::string spoken = loc::Localization::TranslateIn(language, line.text);
        const std::string path = CutSceneVoice::ClipFolder(code) + "/" +
                                 CutSceneVoice::ClipFileName(line.byPlayer, spoken);
        if (std::filesystem::exists(path)) out.push_back({path, "Line", spoken, line.fitSeconds});
    }
    return out;
}

void BM_CutSceneLinesOfALanguage(benchmark::State& state) {
    const int language = static_cast<int>(state.range(0));
    const std::vector<SpeechRequest> requests = Requests(language);
    if (requests.empty()) {
        state.SkipWithError("no recorded voices: build the rw_voices target");
        return;
    }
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
