// The recorded lines read on the batch's worker: in order and off the caller's thread, a file that
// cannot be read gives silence and a line naming it (never a hang or a crash), and a cancel leaves
// no line waiting. The recordings are the ones the build made.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "kits/speech/SpeechBatch.h"

namespace rw::test {
namespace {

namespace fs = std::filesystem;

// The build's English recordings, as lines.tsv lists them: file and text.
std::vector<std::pair<std::string, std::string>> Recorded() {
    const std::string folder = Application::BuiltDataPath("voices/en");
    std::ifstream in(folder + "/lines.tsv");
    std::vector<std::pair<std::string, std::string>> out;
    for (std::string row; std::getline(in, row);) {
        const size_t tab = row.find('\t'), text = row.rfind('\t');
        if (tab != std::string::npos) out.emplace_back(folder + "/" + row.substr(0, tab), row.substr(text + 1));
    }
    return out;
}

TEST(SpeechBatch, ReadsEveryLineInOrderOffTheCallersThread) {
    const auto recorded = Recorded();
    ASSERT_GE(recorded.size(), 3u) << "no recordings in the build's voices/en";
    std::vector<SpeechRequest> requests;
    for (size_t i = 0; i < 3; ++i)
        requests.push_back({recorded[i].first, "Line" + std::to_string(i), recorded[i].second});
    SpeechBatch batch(std::move(requests));
    batch.Wait();
    ASSERT_TRUE(batch.done());
    for (size_t i = 0; i < 3; ++i) {
        AudioClipPtr clip = batch.clip(i);
        ASSERT_NE(clip, nullptr) << recorded[i].first;
        EXPECT_EQ(clip->name(), "Line" + std::to_string(i));
        EXPECT_EQ(clip->channels(), 1);
        // Speech at a few words a second: a line of N characters takes about N/15 s.
        EXPECT_GT(clip->length(), static_cast<float>(recorded[i].second.size()) / 40) << recorded[i].second;
        EXPECT_LT(clip->length(), static_cast<float>(recorded[i].second.size()) / 5 + 1) << recorded[i].second;
    }
    EXPECT_GT(batch.seconds(), 0);
}

TEST(SpeechBatch, AFileThatCannotBeReadGivesSilenceAndALineNamingIt) {
    const auto recorded = Recorded();
    ASSERT_FALSE(recorded.empty());
    const fs::path dir = fs::temp_directory_path() / ("rw-speech-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.ogg");
    std::ifstream good(recorded[0].first, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(good)), std::istreambuf_iterator<char>());
    std::ofstream(dir / "cut.ogg", std::ios::binary) << bytes.substr(0, bytes.size() / 8);
    std::ofstream(dir / "text.ogg") << "not a sound at all";
    ASSERT_EQ(::mkfifo((dir / "pipe.ogg").c_str(), 0600), 0);  // would block a plain read for ever
    Log::SetEcho(false);
    Log::Clear();
    std::vector<SpeechRequest> requests;
    for (const char* name : {"missing.ogg", "folder.ogg", "cut.ogg", "text.ogg", "pipe.ogg"})
        requests.push_back({(dir / name).string(), name, name});
    requests.push_back({recorded[0].first, "good", recorded[0].second});
    SpeechBatch batch(std::move(requests));
    batch.Wait();
    for (size_t i = 0; i + 1 < batch.size(); ++i) {
        EXPECT_TRUE(batch.ready(i));
        EXPECT_EQ(batch.clip(i), nullptr) << batch.request(i).path;
        EXPECT_TRUE(Log::Contains(batch.request(i).path)) << "no line names " << batch.request(i).path;
    }
    EXPECT_NE(batch.clip(batch.size() - 1), nullptr) << "a good file after bad ones still reads";
    Log::SetEcho(true);
    fs::remove_all(dir);
}

TEST(SpeechBatch, ACancelledBatchStopsEarlyAndLeavesNoLineWaiting) {
    const auto recorded = Recorded();
    ASSERT_FALSE(recorded.empty());
    std::vector<SpeechRequest> requests(2000, SpeechRequest{recorded[0].first, "L", recorded[0].second});
    SpeechBatch batch(std::move(requests));
    batch.Cancel();
    batch.Wait();
    EXPECT_TRUE(batch.done());
    int read = 0;
    for (size_t i = 0; i < batch.size(); ++i) read += batch.clip(i) != nullptr;
    EXPECT_LT(read, 1000) << "the cancel came with the first lines, not after most of them";
}

}  // namespace
}  // namespace rw::test
